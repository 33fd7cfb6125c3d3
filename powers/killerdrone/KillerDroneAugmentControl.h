#pragma once

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "powers/augments/AugmentBase.h"
#include "powers/killerdrone/KillerDroneConfigSo.h"

#include <memory>
#include <utility>

namespace vexium {

class HeroController;
class KillerDroneController;

// The killer drone: while the augment is active a drone rides beside the hero and shoots the
// enemy nearest it every interval. Never ready; it acts through its drone.
class KillerDroneAugmentControl : public AugmentBase {
public:
    void InitializeAugment() override;
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    void SetKillerDroneConfig(std::shared_ptr<const KillerDroneConfigSo> config) {
        killerDroneConfig_ = std::move(config);
    }
    void SetKillerDroneControllerTemplate(engine::Prefab droneTemplate) {
        droneTemplate_ = std::move(droneTemplate);
    }

    int DamageAmount() const { return damageAmount_; }
    KillerDroneController* Drone() const { return killerDroneController_.Get(); }

protected:
    void OnDestroy() override { DestroyDrone(); }

private:
    void DestroyDrone();

    std::shared_ptr<const KillerDroneConfigSo> killerDroneConfig_ =
        std::make_shared<const KillerDroneConfigSo>();
    engine::Prefab droneTemplate_;
    engine::Ref<HeroController> heroController_;
    engine::Ref<KillerDroneController> killerDroneController_;
    int damageAmount_ = 0;
    bool initialized_ = false;
};

} // namespace vexium
