#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "flow/run/GameplayStatsController.h"
#include "flow/run/RunContext.h"
#include "hero/HeroStatsSO.h"

#include <memory>
#include <utility>

namespace vexium {

// The hero's effective stats: base stat x (1 + evolve perk / 100) x (1 + run modifier / 100), read
// afresh on every call so level-up picks apply at once. The perks are read once per hero, when it is
// created, so perks bought between runs apply from the next run. Conversions to whole numbers
// truncate toward zero.
class HeroStatsController : public engine::Component {
public:
    // The evolve perk percentages, in the hero's order.
    struct TreeStats {
        int dodge = 0;
        int health = 0;
        int armor = 0;
        int speed = 0;
    };

    // Base stats with the evolve perk applied (a perk of 0 % or less changes nothing).
    float BaseMoveSpeed() const;
    float BaseMaxHP() const;
    float BaseDodge() const;
    float BaseArmor() const;
    float BaseRegen() const;

    // Effective stats with the run modifiers applied.
    // Kept within the base stats' speed bounds.
    float MoveSpeed() const;
    int MaxHP() const;
    // Percent, not clamped.
    float Dodge() const;
    int Armor() const;
    int RegenAmount() const;

    // One dodge roll: a uniform draw in [0, 1] below Dodge() / 100.
    bool DodgeChance() const;

    const HeroStatsSO& HeroStats() const { return *heroStats_; }
    const TreeStats& CurrentTreeStats() const { return currentTreeStats_; }

    // Template set-up.
    void SetHeroStats(std::shared_ptr<const HeroStatsSO> stats) { heroStats_ = std::move(stats); }

    // The run in progress, whose numbers it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    // Binds the run's statistics and reads the evolve perks.
    void Awake() override;

private:
    // The run modifiers; zero while no run statistics are bound.
    const GameplayRunNumbers& RunNumbers() const;

    std::shared_ptr<const HeroStatsSO> heroStats_ = std::make_shared<const HeroStatsSO>();
    engine::Ref<GameplayStatsController> statsController_;
    TreeStats currentTreeStats_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
