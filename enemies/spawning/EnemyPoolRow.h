#pragma once

#include "core/types/EnemyType.h"
#include "core/utilities/EnumExtensions.h"

namespace engine {
class JsonValue;
}

namespace vexium {

// What a kind's pool does beyond taking and returning an enemy.
enum class EnemyPoolHook {
    None,
    // Shakes the camera.
    Shake,
    // Shakes the camera while the spawner that runs it still exists.
    ShakeWhileSpawnerExists,
    // Leaves a puddle where the enemy stands.
    Puddle,
    // Leaves a mega puddle where the enemy is put at its spawn point.
    MegaPuddleOnSpawn,
    // Counts it in its dividing family, moves the family's bar and splits it when it goes.
    Dividor,
};

template <> struct EnumNames<EnemyPoolHook> {
    static constexpr EnumNameEntry<EnemyPoolHook> entries[] = {
        {EnemyPoolHook::None, "None"},
        {EnemyPoolHook::Shake, "Shake"},
        {EnemyPoolHook::ShakeWhileSpawnerExists, "ShakeWhileSpawnerExists"},
        {EnemyPoolHook::Puddle, "Puddle"},
        {EnemyPoolHook::MegaPuddleOnSpawn, "MegaPuddleOnSpawn"},
        {EnemyPoolHook::Dividor, "Dividor"},
    };
};

// One kind's pool: the kind whose template its enemies are made from (a Magnet kind's is its base
// kind's) and what happens as one is taken and as one returns.
struct EnemyPoolRow {
    EnemyType kind = EnemyType::Undefined;
    EnemyType templateKind = EnemyType::Undefined;
    EnemyPoolHook onGet = EnemyPoolHook::None;
    EnemyPoolHook onRelease = EnemyPoolHook::None;

    // The kind file's "pool"; throws with the field and the reason on a missing or unsound value.
    static EnemyPoolRow FromJson(const engine::JsonValue& json, EnemyType kind);
    // The kinds whose copies split off one another as they die.
    static bool IsDividingKind(EnemyType kind);
};

} // namespace vexium
