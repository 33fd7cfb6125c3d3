#pragma once

#include "core/collections/GenericDictionary.h"
#include "enemies/bosses/BossType.h"
#include "enemies/bosses/UniqueAttackStatsSo.h"
#include "enemies/bosses/UniqueAttackType.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace vexium {

// The unique attacks of one boss kind, each filed under its own attack type.
class UniqueAttacksContainerSo {
public:
    using Stats = std::shared_ptr<const UniqueAttackStatsSo>;
    using StatsDictionary = GenericDictionary<UniqueAttackType, Stats>;

    UniqueAttacksContainerSo() = default;
    UniqueAttacksContainerSo(BossType bossType, StatsDictionary uniqueAttackStatsDict)
        : bossType_(bossType), uniqueAttackStatsDict_(std::move(uniqueAttackStatsDict)) {}

    // A boss's file:
    //   {"bossType": "BazookaBoss",
    //    "uniqueAttacks": [{"key": "Charge", "stats": {"uniqueAttackType": "Charge",
    //        "attackRangeType": "Middle", "minAttackCooldown": 2, "maxAttackCooldown": 4}}]}
    // An entry filed under a key that is not its own attack type, a second entry of one type, and an
    // entry of None are left out with an error in the log: the control finds an attack by the type it
    // counts down, so such an entry would never be found. A field that is missing or of the wrong
    // kind throws.
    static UniqueAttacksContainerSo FromJson(const nlohmann::json& json);

    BossType AttachedBossType() const { return bossType_; }
    const StatsDictionary& UniqueAttackStats() const { return uniqueAttackStatsDict_; }
    bool ContainsKey(UniqueAttackType key) const { return uniqueAttackStatsDict_.ContainsKey(key); }
    // Throws std::out_of_range for a type it does not hold.
    const UniqueAttackStatsSo& operator[](UniqueAttackType key) const { return *uniqueAttackStatsDict_[key]; }

private:
    BossType bossType_ = BossType::BluoBoss;
    StatsDictionary uniqueAttackStatsDict_;
};

} // namespace vexium
