/*
 * Builds a melee weapon's attack list from JSON and answers questions about it by index. Indices
 * start at 0, while the numbers in trigger names start at 1. The announced amount and the entries
 * are read independently and may differ, so callers pick an index below UsableAttacks.
 */
#include "weapons/MeleeAttacksConfig.h"

#include "engine/persist/JsonValue.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace vexium {

MeleeAttacksConfigSo MeleeAttacksConfigSo::FromJson(const engine::JsonValue& melee,
                                                    int defaultAttacksAmount) {
    const std::optional<engine::JsonValue> count = melee.Find("attacksAmount");
    const int amount = count ? count->IntIn(1, 100) : defaultAttacksAmount;
    std::string prefix = melee.StringOr("attackTriggerPrefix", "Attack");
    std::vector<MeleeAttackConfig> attacks;
    if (const std::optional<engine::JsonValue> list = melee.Find("attacks")) {
        for (const engine::JsonValue& attack : list->Elements()) {
            const std::optional<engine::JsonValue> time = attack.Find("attackAnimationTime");
            // An entry without a time still takes its place in the list, with one second, so later
            // entries keep their index and trigger number.
            attacks.push_back(MeleeAttackConfig{time ? time->FloatIn(0.01f, 60.0f) : 1.0f});
        }
    }
    return MeleeAttacksConfigSo(amount, std::move(prefix), std::move(attacks));
}

std::string MeleeAttacksConfigSo::GetAttackTrigger(int attackIndex) const {
    return attackTriggerPrefix_ + std::to_string(attackIndex + 1);
}

const MeleeAttackConfig* MeleeAttacksConfigSo::GetAttackConfig(int attackIndex) const {
    if (attackIndex < 0 || static_cast<std::size_t>(attackIndex) >= attackConfigs_.size()) {
        return nullptr;
    }
    return &attackConfigs_[static_cast<std::size_t>(attackIndex)];
}

// An amount of 2 with three entries gives 2, an amount of 3 with one entry gives 1, and an empty
// list gives 0, which means there is no attack to play. A negative amount also ends as 0.
int MeleeAttacksConfigSo::UsableAttacks() const {
    return std::max(0, std::min(attacksAmount_, static_cast<int>(attackConfigs_.size())));
}

} // namespace vexium
