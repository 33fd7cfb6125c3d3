// Rampage with the hero of a run: the ticks of one rampage and its end, a reload that prolongs it,
// the explosions of the enemies touching the hero and the damage they deal each other, the
// immunity with no enemy near, and the look that grows the hero and rings it with an aura.

#include "hero/HeroTestWorld.h"

#include "core/events/PubSubService.h"
#include "core/pooling/PoolingService.h"
#include "enemies/EnemyDamageable.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroModelVisualEffects.h"
#include "powers/rampage/RampageFatalityAnimatorControl.h"
#include "powers/rampage/RampageFatalityControl.h"
#include "powers/rampage/RampageFatalityEffectsControl.h"
#include "powers/rampage/RampageFatalityStateChangedEvent.h"
#include "powers/rampage/RampageFatalityTemplate.h"
#include "weapons/CharacterFromEmptyReloadEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexium;

namespace {

class Rampage : public hero_test::HeroTestWorld {
protected:
    Rampage() {
        PoolingService::InitializePoolingService(World(), {});
        PubSubService::RegisterListener<RampageFatalityStateChangedEvent>(
            heard, [this](const RampageFatalityStateChangedEvent& e) { states.push_back(e.State()); });
    }

    // The fatality under the hero, as the fatality loop spawns and activates it. The hero's own gun
    // is put away, so that only the test's reloads count.
    RampageFatalityControl& Fatality(HeroController& hero) {
        hero.ShooterObj()->SetActive(false);
        RampageFatalityConfigSo::Values values;
        values.playerRampageSizeModifier = 1.25f;
        engine::GameObject& object = World().Instantiate(
            RampageFatalityTemplate(std::make_shared<const RampageFatalityConfigSo>(values)),
            &hero.GetTransform());
        RampageFatalityControl& control = *object.GetComponent<RampageFatalityControl>();
        control.InitializeAugment();
        control.ActivateAugment();
        return control;
    }
    // An enemy that never attacks, with health enough for a whole rampage of explosions.
    EnemyDamageable& Enemy(engine::Vector2 at) {
        EnemyDamageable& enemy = SpawnEnemy(at, 0, EnemyDamageType::Melee, 1000.0f);
        enemy.HP().SetMaxValue(1000000);
        enemy.HP().SetValue(1000000);
        return enemy;
    }
    static int Lost(const EnemyDamageable& enemy) { return 1000000 - enemy.HP().Value(); }
    static void EmptyClipReload() { PubSubService::Publish(CharacterFromEmptyReloadEvent(0)); }

    ListenerToken heard;
    std::vector<bool> states;
};

TEST_F(Rampage, OneReloadExplodesATouchingEnemyThirtyFourTimesAndThenEndsTheImmunity) {
    HeroController& hero = CreateHero();
    RampageFatalityControl& rampage = Fatality(hero);
    EnemyDamageable& touching = Enemy({0.4f, 0.0f});
    const HeroDamageable& damageable = *hero.AttachedHeroDamageable();

    EmptyClipReload();
    EXPECT_TRUE(rampage.RampageActivated());
    EXPECT_TRUE(damageable.IsOuterInvincible());
    EXPECT_EQ(states, std::vector<bool>({true}));
    Advance(0.1);
    EXPECT_EQ(Lost(touching), 0) << "the first explosion comes one tick after the reload";
    Advance(0.1);
    EXPECT_EQ(Lost(touching), 150) << "an exploding enemy is struck by its own explosion";

    // The ticks wait on whole frames, so they drift a little behind 0.15 s each; their count does not.
    Advance(4.8);
    EXPECT_TRUE(damageable.IsOuterInvincible()) << "5 s in: the last ticks are still to come";
    Advance(1.0);
    EXPECT_EQ(Lost(touching), 34 * 150);
    EXPECT_FALSE(rampage.RampageActivated());
    EXPECT_FALSE(damageable.IsOuterInvincible());
    EXPECT_EQ(states, std::vector<bool>({true, false}));
    Advance(1.0);
    EXPECT_EQ(Lost(touching), 34 * 150) << "nothing explodes after the end";
}

TEST_F(Rampage, TwoEnemiesTouchingTheHeroEachTakeBothExplosionsEveryTick) {
    HeroController& hero = CreateHero();
    Fatality(hero);
    EnemyDamageable& left = Enemy({-0.3f, 0.3f});
    EnemyDamageable& right = Enemy({0.3f, 0.3f});
    EnemyDamageable& away = Enemy({4.0f, 0.0f});
    EmptyClipReload();
    Advance(0.16);
    EXPECT_EQ(Lost(left), 300);
    EXPECT_EQ(Lost(right), 300);
    Advance(0.15);
    EXPECT_EQ(Lost(left), 600);
    EXPECT_EQ(Lost(away), 0);
}

TEST_F(Rampage, AReloadDuringARampageStartsItsTimeAgainAndAloneTheHeroIsStillImmune) {
    HeroController& hero = CreateHero();
    RampageFatalityControl& rampage = Fatality(hero);
    HeroDamageable& damageable = *hero.AttachedHeroDamageable();
    const int health = damageable.HP().Value();

    EmptyClipReload();
    Advance(3.0);
    EmptyClipReload();
    EXPECT_EQ(states, std::vector<bool>({true, true})) << "a prolonged rampage is told again";
    EXPECT_LT(rampage.RampageTimer(), 0.01f);
    damageable.TakeOuterDamage(30, "", WorldTextType::HeroDamaged);
    EXPECT_EQ(damageable.HP().Value(), health) << "no enemy near, yet immune";
    EXPECT_EQ(Texts("Immune"), 1);

    Advance(4.9);
    EXPECT_TRUE(damageable.IsOuterInvincible()) << "7.9 s in, 4.9 s after the second reload";
    Advance(1.0);
    EXPECT_FALSE(damageable.IsOuterInvincible());
    EXPECT_EQ(states, std::vector<bool>({true, true, false}));

    EmptyClipReload();
    rampage.DeactivateAugment();
    EXPECT_FALSE(rampage.RampageActivated());
    EmptyClipReload();
    EXPECT_EQ(states.size(), 4u) << "a deactivated rampage hears no reload";
}

TEST_F(Rampage, TheLookGrowsTheHeroWithAnAuraUntilARampagesTimeAfterTheLastReload) {
    HeroController& hero = CreateHero();
    RampageFatalityControl& rampage = Fatality(hero);
    const RampageFatalityAnimatorControl& look = *rampage.GetComponent<RampageFatalityAnimatorControl>();
    const HeroModelVisualEffects& model = *hero.ModelVisualEffects();
    ASSERT_NE(model.HeroModelTransform(), nullptr);
    const float size = model.DefaultScale().y;

    EmptyClipReload();
    Advance(0.5);
    EXPECT_TRUE(look.IsActiveEffect());
    EXPECT_NEAR(model.HeroModelTransform()->GetTransform().LocalScale().y, 1.25f * size, 1e-3f);
    Advance(4.6);
    EXPECT_FALSE(look.IsActiveEffect()) << "down 5 s after the reload";
    Advance(0.5);
    EXPECT_NEAR(model.HeroModelTransform()->GetTransform().LocalScale().y, size, 1e-3f) << "back to its size";
}

} // namespace
