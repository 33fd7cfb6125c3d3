#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace vexium {

// The hero's base stats, read from "Data/HeroStats". Percentages are plain numbers (5 is 5 %).
class HeroStatsSO {
public:
    static constexpr std::string_view kAssetPath = "Data/HeroStats";

    HeroStatsSO() = default;
    HeroStatsSO(float moveSpeed, float maxMoveSpeed, float minMoveSpeed, int maxHP, int regenAmount,
                float regenRate, float dodgeChance, int armor)
        : moveSpeed_(moveSpeed), maxMoveSpeed_(maxMoveSpeed), minMoveSpeed_(minMoveSpeed), maxHP_(maxHP),
          regenAmount_(regenAmount), regenRate_(regenRate), dodgeChance_(dodgeChance), armor_(armor) {}

    // World units per second, and the bounds of the effective speed.
    float MoveSpeed() const { return moveSpeed_; }
    float MaxMoveSpeed() const { return maxMoveSpeed_; }
    float MinMoveSpeed() const { return minMoveSpeed_; }
    int MaxHP() const { return maxHP_; }
    // Health restored per regeneration tick, and the seconds between ticks.
    int RegenAmount() const { return regenAmount_; }
    float RegenRate() const { return regenRate_; }
    float DodgeChance() const { return dodgeChance_; }
    // Percent of incoming damage removed.
    int Armor() const { return armor_; }
    // Seconds of the speed boost and of the invincibility after a revive, and the boost's factor.
    float AfterReviveSpeedUpdateTime() const { return afterReviveSpeedUpdateTime_; }
    float AfterReviveSpeedModifier() const { return afterReviveSpeedModifier_; }

    // The built-in values (an empty hero) with an error logged when the file is missing or not
    // sound.
    static HeroStatsSO Load(const engine::Resources& assets);
    // Throws std::exception for an incomplete file.
    static HeroStatsSO FromJson(const nlohmann::json& json);

private:
    float moveSpeed_ = 0.0f;
    float maxMoveSpeed_ = 0.0f;
    float minMoveSpeed_ = 0.0f;
    int maxHP_ = 1;
    int regenAmount_ = 0;
    float regenRate_ = 1.0f;
    float dodgeChance_ = 0.0f;
    int armor_ = 0;
    float afterReviveSpeedUpdateTime_ = 4.0f;
    float afterReviveSpeedModifier_ = 1.5f;
};

} // namespace vexium
