#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "powers/augments/AugmentBase.h"

namespace vexium {

// At the root of every run power's template: names the power's control.
class AugmentSpawnProvider : public engine::Component {
public:
    // nullptr when the template names none (or it is gone).
    IAugment* AttachedAugment() const { return augmentBase_.Get(); }

    // Template set-up.
    void SetAugmentBase(AugmentBase& augment) { augmentBase_ = augment; }

private:
    engine::Ref<AugmentBase> augmentBase_;
};

} // namespace vexium
