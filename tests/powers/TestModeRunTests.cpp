// A run with the augment test switch on: every augment at a random level and every fatality built so
// far fight a crowd round the hero, reloads from empty clips included; once the hero is gone, every
// pooled visual is back or gone and nothing is left waiting to fire.

#include "powers/PowersRunWorld.h"

#include "core/pooling/PoolingService.h"
#include "enemies/EnemyDamageable.h"
#include "engine/tween/TweenManager.h"
#include "hero/ChangeAugmentTestStateEvent.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/destruction/DestructionFatalityTemplate.h"
#include "powers/rampage/RampageFatalityTemplate.h"
#include "powers/resistance/ResistanceFatalityTemplate.h"
#include "powers/ruination/RuinationFatalityTemplate.h"
#include "powers/supremacy/SupremacyFatalityTemplate.h"
#include "weapons/CharacterFromEmptyReloadEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexium;

namespace {

using TestModeRun = powers_test::PowersRunWorld;

// Puts a fatality under the hero's transform, so it goes when the hero is destroyed, and starts it
// by hand. The control is initialised before it is activated. The prefab's root must carry an
// AugmentSpawnProvider, as the result is used without a check.
void Spawn(engine::World& world, HeroController& hero, const engine::Prefab& fatality) {
    engine::GameObject& object = world.Instantiate(fatality, &hero.GetTransform());
    IAugment* const control = object.GetComponent<AugmentSpawnProvider>()->AttachedAugment();
    control->InitializeAugment();
    control->ActivateAugment();
}

TEST_F(TestModeRun, EveryPowerFightsACrowdAndLeavesNothingBehindWhenTheHeroGoes) {
    // A fixed seed makes the random levels and choices the same on every run, so a failure can be
    // repeated.
    World().Rng().Seed(11);
    // Published before the hero is created, so that the test mode is already on while the hero is
    // being set up.
    PubSubService::Publish(ChangeAugmentTestStateEvent(true));
    HeroController& hero = CreateHero();
    Spawn(World(), hero, DestructionFatalityTemplate(std::make_shared<const DestructionFatalityConfigSo>()));
    RuinationFatalityConfigSo::Values ruination;
    ruination.lasersAmount = 4;
    ruination.fromPlayerRadius = 3.0f;
    ruination.activationCooldown = 2.0f;
    Spawn(World(), hero,
          RuinationFatalityTemplate(std::make_shared<const RuinationFatalityConfigSo>(ruination)));
    Spawn(World(), hero, RampageFatalityTemplate(std::make_shared<const RampageFatalityConfigSo>()));
    Spawn(World(), hero, SupremacyFatalityTemplate(std::make_shared<const SupremacyFatalityConfigSo>()));
    Spawn(World(), hero, ResistanceFatalityTemplate(std::make_shared<const ResistanceFatalityConfigSo>()));

    std::vector<engine::Ref<EnemyDamageable>> crowd;
    for (int i = 0; i < 8; ++i) {
        // Two rows of four round the hero: x runs over -1.5, -0.5, 0.5 and 1.5, with y at 1.2 for
        // the first four and -1.2 for the rest. Enemy 5, for example, stands at (-0.5, -1.2).
        const float x = static_cast<float>(i % 4) - 1.5f;
        const float y = i < 4 ? 1.2f : -1.2f;
        EnemyDamageable& enemy = SpawnEnemy({x, y}, 1, EnemyDamageType::Melee, 2.0f);
        // The maximum is raised before the value, so 5000 is within range when it is set. The
        // amount is large so that the crowd can last through many strikes.
        enemy.HP().SetMaxValue(5000);
        enemy.HP().SetValue(5000);
        crowd.emplace_back(enemy);
    }
    for (int second = 0; second < 12; ++second) {
        PubSubService::Publish(CharacterFromEmptyReloadEvent(0));
        Advance(0.95);
        // Reloads just before a removal leave stuns, signals and strikes under way.
    }
    int struck = 0;
    for (const engine::Ref<EnemyDamageable>& enemy : crowd) {
        // An enemy that is already gone counts as struck, and testing for that first keeps HP()
        // from being read through an empty reference.
        struck += enemy.Get() == nullptr || enemy->HP().Value() < 5000 ? 1 : 0;
    }
    EXPECT_GT(struck, 0) << "the powers reached the crowd";

    // One last reload and a single short step start new effects, so the hero is destroyed while
    // some are under way. The two seconds after that give them time to end or be cancelled.
    PubSubService::Publish(CharacterFromEmptyReloadEvent(0));
    Advance(0.02);
    World().Destroy(hero.GetGameObject());
    Advance(2.0);
    std::size_t out = 0;
    // Two levels down: the children of the common parent are the pools, and their children are the
    // clones. An inactive clone is back in its pool and a destroyed one is no longer a child, so
    // only those still out are counted.
    for (const engine::Transform* const pooled : PoolingService::PoolsParent()->GetTransform().Children()) {
        for (const engine::Transform* const clone : pooled->Children()) {
            out += clone->GetGameObject().ActiveSelf() ? 1 : 0;
        }
    }
    EXPECT_EQ(out, 0u) << "every pooled visual is back in its pool or gone";
    // A delayed call left running here would fire later for a hero that no longer exists.
    EXPECT_EQ(World().Tweens().ActiveTweens(), 0u) << "no delayed stun, strike or look is left to fire";
}

} // namespace
