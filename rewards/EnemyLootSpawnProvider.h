#pragma once

#include "enemies/shared/Damageable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace vexium {

class PresetLootDropControl;
struct EnemyConfig;

// The hook of an enemy with a preset drop: readies the drop when the enemy object is made and
// drops it at each of the enemy's deaths.
class EnemyLootSpawnProvider : public engine::Component {
public:
    // Template set-up.
    void SetParts(Damageable& attachedDamageable, PresetLootDropControl& presetLootDropControl) {
        attachedDamageable_ = attachedDamageable;
        presetLootDropControl_ = presetLootDropControl;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDied(std::shared_ptr<const EnemyConfig> enemyConfig);

    engine::Ref<Damageable> attachedDamageable_;
    engine::Ref<PresetLootDropControl> presetLootDropControl_;
};

} // namespace vexium
