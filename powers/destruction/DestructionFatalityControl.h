#pragma once

#include "engine/core/Object.h"
#include "powers/augments/AugmentBase.h"
#include "powers/destruction/DestructionFatalityConfigSo.h"

#include <memory>
#include <utility>

namespace vexium {

class DestructionPlayerClone;
class HeroController;

// Destruction: a clone follows the hero for the rest of the run and fires a weaker copy of its
// weapon. The clone comes with the fatality's set-up and goes with the fatality; never ready.
class DestructionFatalityControl : public AugmentBase {
public:
    void InitializeAugment() override;
    void ActivateAugment() override {}
    void DeactivateAugment() override {}

    // Template set-up.
    void SetDestructionFatalityConfig(std::shared_ptr<const DestructionFatalityConfigSo> config) {
        destructionFatalityConfig_ = std::move(config);
    }

    DestructionPlayerClone* PlayerClone() const { return destructionPlayerClone_.Get(); }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<const DestructionFatalityConfigSo> destructionFatalityConfig_ =
        std::make_shared<const DestructionFatalityConfigSo>();
    engine::Ref<HeroController> heroController_;
    engine::Ref<DestructionPlayerClone> destructionPlayerClone_;
    bool initialized_ = false;
};

} // namespace vexium
