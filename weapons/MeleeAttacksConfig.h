#pragma once

#include <string>
#include <vector>

namespace engine {
class JsonValue;
}

namespace vexium {

// One attack animation of a melee weapon.
struct MeleeAttackConfig {
    // Seconds during which the attack strikes.
    float attackAnimationTime = 1.0f;

    float AttackAnimationTime() const { return attackAnimationTime; }
};

// The attack animations of a melee weapon: how many there are, the prefix of their animator
// triggers ("Attack" gives Attack1, Attack2, ...) and one entry per attack.
class MeleeAttacksConfigSo {
public:
    explicit MeleeAttacksConfigSo(int attacksAmount = 2, std::string attackTriggerPrefix = "Attack",
                                  std::vector<MeleeAttackConfig> attackConfigs = {})
        : attacksAmount_(attacksAmount), attackTriggerPrefix_(std::move(attackTriggerPrefix)),
          attackConfigs_(std::move(attackConfigs)) {}

    // Reads "attacksAmount", "attackTriggerPrefix" and "attacks" (each with "attackAnimationTime"),
    // each optional, over the defaults given. Throws engine::JsonFieldError for a field that holds
    // what it must not.
    static MeleeAttacksConfigSo FromJson(const engine::JsonValue& melee, int defaultAttacksAmount);

    int AttacksAmount() const { return attacksAmount_; }
    const std::string& AttackTriggerPrefix() const { return attackTriggerPrefix_; }
    // The prefix followed by attackIndex + 1.
    std::string GetAttackTrigger(int attackIndex) const;
    // The entry of the attack; nullptr beyond the list.
    const MeleeAttackConfig* GetAttackConfig(int attackIndex) const;
    // The attacks that can be played: as many as announced, but no more than are configured.
    int UsableAttacks() const;

private:
    int attacksAmount_;
    std::string attackTriggerPrefix_;
    std::vector<MeleeAttackConfig> attackConfigs_;
};

// The shovel's and the whip's names for the same records.
using LopataAttackConfig = MeleeAttackConfig;
using LopataAttacksConfigSo = MeleeAttacksConfigSo;
using LightWhipAttackConfig = MeleeAttackConfig;
using LightWhipAttacksConfigSo = MeleeAttacksConfigSo;

} // namespace vexium
