#pragma once

#include "enemies/shared/EnemyDamageType.h"
#include "enemies/shared/HeroHit.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class JsonValue;
}

namespace vexium {

// A projectile kind a shooter's file defines in its "projectile" section: how it looks, how fast
// and how long it flies, and what it does to the hero it touches. Its name keys its pool, so two
// files that define one name share the pool the first shot made.
struct DefinedProjectileKind {
    std::string name;
    // The picture's name in the looks table.
    std::string look;
    // World units: the hit circle; the picture is drawn round it.
    float radius = 0.14f;
    // World units per second.
    float speed = 0.0f;
    // Seconds of flight before it goes back to its pool by itself.
    float life = 0.0f;
    int damage = 0;
    EnemyDamageType damageType = EnemyDamageType::Ranged;
    // Whom the hero's death is put down to: "enemy", "elite", "miniBoss" or "boss".
    std::string_view damagedBy = "enemy";
    bool shakesCamera = false;
    std::optional<HeroHit::Slow> slow;

    // Throws with the field and the reason on a missing or unsound value.
    static DefinedProjectileKind FromJson(const engine::JsonValue& json);
    HeroHit Hit() const { return HeroHit{damage, damageType, damagedBy, shakesCamera, slow}; }
};

} // namespace vexium
