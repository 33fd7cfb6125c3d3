#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "weapons/IOnAugmentIncrement.h"

#include <utility>
#include <vector>

namespace vexium {

// Tells every increment listener of the run about each rise of a run augment level. The listeners
// are collected at every run start from the active scene (the gameplay scene), inactive ones
// included; ones created later in the run are not told.
class AugmentIncrementsHandler : public engine::Component {
public:
    // Follows the run's start.
    void Initialize();
    void FindIOnAugmentIncrement();
    void InvokeOnAugmentIncrement(AugmentType augmentType, int level);

    std::size_t ListenerCount() const { return onAugmentIncrements_.size(); }

protected:
    void OnDestroy() override;

private:
    // The listener and the component that carries it, whose life says whether it still exists.
    std::vector<std::pair<engine::Ref<engine::Component>, IOnAugmentIncrement*>> onAugmentIncrements_;
    bool initialized_ = false;
};

} // namespace vexium
