/*
 * Computes each stat in two steps on every call: the evolve perk raises the base value, then the
 * run modifier scales that result. A base health of 100 with a perk of 20 and a run modifier of 10
 * gives 120, then 132. Awake supplies both sources, the perks as a copy and the run numbers as a
 * reference.
 */
#include "hero/HeroStatsController.h"

#include "data/evolve/EvolveDataController.h"
#include "engine/core/World.h"

namespace vexium {

namespace {

float WithPerk(float stat, int perk) {
    return perk > 0 ? stat + stat * static_cast<float>(perk) / 100.0f : stat;
}

// Unlike a perk, a negative modifier counts: 50 with -10 gives 45.
float WithRun(float base, float run) {
    return base + base / 100.0f * run;
}

} // namespace

void HeroStatsController::Awake() {
    // The context is read only here, so it must be set before Awake; one set later does not change
    // the bound statistics.
    statsController_ = run_ ? run_->stats : nullptr;
    if (const EvolveDataController* const evolve = EvolveDataController::I()) {
        const EvolveDataController::PerkMultipliers perks = evolve->GetPerkMultiplier();
        currentTreeStats_ = {perks.dodge, perks.health, perks.armor, perks.speed};
    }
}

const GameplayRunNumbers& HeroStatsController::RunNumbers() const {
    // A static object, so the reference handed out outlives the call.
    static const GameplayRunNumbers kNoRun;
    const GameplayStatsController* const stats = statsController_.Get();
    return stats != nullptr ? *stats : kNoRun;
}

float HeroStatsController::BaseMoveSpeed() const {
    return WithPerk(heroStats_->MoveSpeed(), currentTreeStats_.speed);
}

float HeroStatsController::BaseMaxHP() const {
    return WithPerk(static_cast<float>(heroStats_->MaxHP()), currentTreeStats_.health);
}

float HeroStatsController::BaseDodge() const {
    return WithPerk(heroStats_->DodgeChance(), currentTreeStats_.dodge);
}

float HeroStatsController::BaseArmor() const {
    return WithPerk(static_cast<float>(heroStats_->Armor()), currentTreeStats_.armor);
}

// No perk covers regeneration, so the base amount passes through unchanged.
float HeroStatsController::BaseRegen() const {
    return static_cast<float>(heroStats_->RegenAmount());
}

float HeroStatsController::MoveSpeed() const {
    const float speed = WithRun(BaseMoveSpeed(), RunNumbers().heroMoveSpeed);
    if (speed < heroStats_->MinMoveSpeed()) {
        return heroStats_->MinMoveSpeed();
    }
    if (speed > heroStats_->MaxMoveSpeed()) {
        return heroStats_->MaxMoveSpeed();
    }
    return speed;
}

int HeroStatsController::MaxHP() const {
    return static_cast<int>(WithRun(BaseMaxHP(), RunNumbers().heroMaxHP));
}

float HeroStatsController::Dodge() const {
    return WithRun(BaseDodge(), RunNumbers().heroDodgeChance);
}

int HeroStatsController::Armor() const {
    // The fraction is lost: 5 armor with a run modifier of 10 is 5.5 and gives 5.
    return static_cast<int>(WithRun(BaseArmor(), RunNumbers().heroArmor));
}

int HeroStatsController::RegenAmount() const {
    return static_cast<int>(WithRun(BaseRegen(), RunNumbers().heroRegen));
}

bool HeroStatsController::DodgeChance() const {
    // The comparison is strict, so at a dodge of 0 even a draw of 0 fails.
    return GetWorld().Rng().Value() < Dodge() / 100.0f;
}

} // namespace vexium
