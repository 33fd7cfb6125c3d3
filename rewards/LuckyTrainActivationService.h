#pragma once

#include "core/services/InstantService.h"
#include "data/augments/AugmentType.h"
#include "engine/core/Object.h"
#include "rewards/LuckyTrainFirstActivationService.h"

#include <vector>

namespace vexium {

// One lucky train at a time: a start asks the run for its active augments and holds the train until
// it finishes or the run ends.
class LuckyTrainActivationService : public InstantService {
public:
    void InitializeService() override;

    // False while a train is under way; otherwise holds the train and asks for the run's augments.
    bool TryActivateLuckyTrain();
    void ActivateLuckyTrain(const std::vector<AugmentType>& activatedAugments);
    void OnFinishedLuckyTrain() { luckyTrainActive_ = false; }
    void ToDefaultState() { luckyTrainActive_ = false; }

    bool LuckyTrainActive() const { return luckyTrainActive_; }

protected:
    void OnDestroy() override;

private:
    void OnSessionFinished();

    engine::Ref<LuckyTrainFirstActivationService> luckyTrainFirstActivationService_;
    bool luckyTrainActive_ = false;
    bool initialized_ = false;
};

} // namespace vexium
