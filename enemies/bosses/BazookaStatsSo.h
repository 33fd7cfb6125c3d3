#pragma once

#include "core/channels/EventCameraShakeConfig.h"
#include "enemies/bosses/BossEnemyStatsSo.h"

#include <nlohmann/json.hpp>

namespace vexium {

// The Bazooka's stats: a boss's (the ordinary enemy stats and its unique attacks) and those of its
// two charges.
struct BazookaStatsSo : BossEnemyStatsSo {
    // Seconds of the wind-up of both charges.
    float chargePreparationTime = 1.8f;
    // The aiming arrow's turn limit, in degrees per second.
    float chargePreparationEulerSpeed = 600.0f;
    // The dash moves at this × 100 × the physics step units per second.
    float chargeMovementSpeed = 10.0f;
    // Contact damage while each charge runs.
    float chargeAttackDamage = 10.0f;
    float fastChargeAttackDamage = 5.0f;
    // Wall touches that end each charge.
    int chargeWallsTouchCount = 4;
    int fastChargeWallsTouchCount = 2;
    // A dash that has not made its touches by then ends anyway (seconds).
    float chargeMaxDuration = 6.0f;
    // Seconds between two checks for a ready attack.
    float attackCheckDelay = 0.3f;
    // Seconds between two count-down ticks of the attacks' cooldowns.
    float attacksCheckDelay = 0.2f;
    // The shake of each wall touch.
    EventCameraShakeConfig cameraShakeConfig{0.15f, 0.25f, 20.0f};

    float ChargePreparationTime() const { return chargePreparationTime; }
    float ChargePreparationEulerSpeed() const { return chargePreparationEulerSpeed; }
    float ChargeMovementSpeed() const { return chargeMovementSpeed; }
    float ChargeAttackDamage() const { return chargeAttackDamage; }
    float FastChargeAttackDamage() const { return fastChargeAttackDamage; }
    int ChargeWallsTouchCount() const { return chargeWallsTouchCount; }
    int FastChargeWallsTouchCount() const { return fastChargeWallsTouchCount; }
    float ChargeMaxDuration() const { return chargeMaxDuration; }

    // The kind's "bazooka" section over its ordinary stats:
    //   {"chargePreparationTime": 1.8, ..., "uniqueAttacks": {"bossType": "BazookaBoss",
    //    "uniqueAttacks": [...]}}
    // Fields left out keep their built-in values; the attacks are required. Throws std::exception
    // for an unsound section.
    static BazookaStatsSo FromJson(const nlohmann::json& json, const EnemyStatsSO& stats);
};

} // namespace vexium
