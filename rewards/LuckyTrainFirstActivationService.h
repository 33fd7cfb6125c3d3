#pragma once

#include "core/events/GameplaySessionFinishedEvent.h"
#include "core/services/InstantService.h"
#include "data/augments/AugmentType.h"
#include "data/augments/AugmentVariant.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// The augments a first run's lucky train would offer.
struct LuckyTrainFirstRunConfigSo {
    static constexpr std::string_view kAssetPath = "Rewards/LuckyTrainFirstRun";

    std::vector<AugmentType> augmentsGivenFirstRun;

    const std::vector<AugmentType>& AugmentsGivenFirstRun() const { return augmentsGivenFirstRun; }
    // Throws for a missing list or an entry that is not an augment.
    static LuckyTrainFirstRunConfigSo FromJson(const nlohmann::json& json);
};

// The first-run mark: "FirstRunLuckyTrainFinished" is stored at the end of the first run played on
// the device.
class LuckyTrainFirstActivationService : public InstantService {
public:
    static constexpr std::string_view FirstRunKey = "FirstRunLuckyTrainFinished";

    void InitializeService() override;

    bool Activated() const { return activated_; }
    // The records of the first run's augments, in order.
    std::vector<AugmentVariant> GetAvailableAugmentVariants() const;

    void SetLuckyTrainFirstRunConfig(std::shared_ptr<const LuckyTrainFirstRunConfigSo> config) {
        luckyTrainFirstRunConfig_ = std::move(config);
    }

protected:
    void OnDestroy() override;

private:
    void OnSessionFinished(const GameplaySessionFinishedEvent& e);

    std::shared_ptr<const LuckyTrainFirstRunConfigSo> luckyTrainFirstRunConfig_;
    bool activated_ = false;
    bool initialized_ = false;
};

} // namespace vexium
