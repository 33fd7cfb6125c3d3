#pragma once

#include "engine/core/Prefab.h"
#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace vexium {

// Destruction's tuning: the clone's share of the weapon's damage, how close it keeps to the hero
// and how fast it walks; with the clone's template.
class DestructionFatalityConfigSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/DestructionFatality";

    struct Values {
        float damageModifier = 0.6f;
        float playerOffsetDistance = 0.5f;
        float cloneMovementSpeed = 10.0f;
    };

    DestructionFatalityConfigSo() = default;
    explicit DestructionFatalityConfigSo(const Values& values) : values_(values) {}

    // The data file's tuning; the defaults (and an error in the log) when it cannot be read.
    static DestructionFatalityConfigSo Load(const engine::Resources& assets);
    // Throws naming the field for a missing or out-of-range value.
    static DestructionFatalityConfigSo FromJson(const nlohmann::json& json);

    // Template set-up: the clone the fatality creates.
    void SetDestructionPlayerCloneTemplate(engine::Prefab clone) {
        destructionPlayerCloneTemplate_ = std::move(clone);
    }
    const engine::Prefab& DestructionPlayerCloneTemplate() const { return destructionPlayerCloneTemplate_; }

    // Factor on the copied weapon's damage.
    float DamageModifier() const { return values_.damageModifier; }
    // The clone stops following within this distance of the hero.
    float PlayerOffsetDistance() const { return values_.playerOffsetDistance; }
    // Units per second of the clone's walk.
    float CloneMovementSpeed() const { return values_.cloneMovementSpeed; }

private:
    engine::Prefab destructionPlayerCloneTemplate_;
    Values values_;
};

} // namespace vexium
