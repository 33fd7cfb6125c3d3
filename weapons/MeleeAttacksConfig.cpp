#include "weapons/MeleeAttacksConfig.h"

#include <algorithm>
#include <cstddef>

namespace vexium {

MeleeAttacksConfigSo MeleeAttacksConfigSo::FromJson(const nlohmann::json& json, int defaultAttacksAmount) {
    const int amount = json.value("attacksAmount", defaultAttacksAmount);
    const std::string prefix = json.value("attackTriggerPrefix", std::string("Attack"));
    std::vector<MeleeAttackConfig> attacks;
    if (const auto found = json.find("attacks"); found != json.end()) {
        for (const nlohmann::json& attack : *found) {
            attacks.push_back(MeleeAttackConfig{attack.value("attackAnimationTime", 1.0f)});
        }
    }
    return MeleeAttacksConfigSo(amount, prefix, std::move(attacks));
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

int MeleeAttacksConfigSo::UsableAttacks() const {
    return std::max(0, std::min(attacksAmount_, static_cast<int>(attackConfigs_.size())));
}

} // namespace vexium
