// The augments that act on the hero rather than on its bullets: Knuckles striking back at contact
// attackers, Magnet's wider collection, DoubleWeapon's second gun and Shield's periodic shield with
// its bubble, each with the hero of a run.

#include "hero/HeroTestWorld.h"

#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "enemies/EnemyDamageable.h"
#include "hero/AddShieldEvent.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroGotEnemyMeleeDamageEvent.h"
#include "powers/doubleweapon/DoubleWeaponAugmentControl.h"
#include "powers/doubleweapon/DoubleWeaponAugmentTemplate.h"
#include "powers/knuckles/KnucklesAugmentControl.h"
#include "powers/knuckles/KnucklesAugmentEffectControl.h"
#include "powers/knuckles/KnucklesAugmentTemplate.h"
#include "powers/magnet/MagnetAugmentControl.h"
#include "powers/magnet/MagnetAugmentTemplate.h"
#include "powers/rampage/RampageFatalityStateChangedEvent.h"
#include "powers/shield/ShieldAugmentControl.h"
#include "powers/shield/ShieldAugmentTemplate.h"
#include "rewards/DroppableCollectorService.h"
#include "weapons/Weapon.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexium;

namespace {

// Puts an augment under a hero and checks what it does to the hero, to the hero's gear or to an
// attacker. Under builds the augment from its template and takes it through initialization, level
// and activation; a test then publishes events or moves the clock and reads the result. The Shield
// fixture adds a hero of 250 health and a shield with known numbers, and the share of
// DoubleWeapon's damage is also checked alone, without a world.
class HeroSideAugments : public hero_test::HeroTestWorld {
protected:
    // The augment's template under the hero, set up at a level as the spawning does.
    template <class Control>
    Control& Under(HeroController& hero, const engine::Prefab& prefab, int level = 1) {
        engine::GameObject& object = World().Instantiate(prefab, &hero.GetTransform());
        Control& control = *object.GetComponent<Control>();
        control.InitializeAugment();
        // The level is applied before activation, so the augment starts working with its level's
        // values already in place.
        control.UpdateAugment(level, false);
        control.ActivateAugment();
        return control;
    }
    static int Hp(const EnemyDamageable& enemy) { return enemy.HP().Value(); }
};

TEST_F(HeroSideAugments, KnucklesStrikesBackAtEveryContactAttackEvenThroughInvincibilityAndShowsOneFist) {
    HeroController& hero = CreateHero();
    // An odd damage, so that half of it, 17.5, shows the cut to 17. It is set before the augment
    // is levelled.
    hero.MainHandWeapon()->ChangeWeaponData(35, false, 0);
    KnucklesAugmentControl& knuckles = Under<KnucklesAugmentControl>(
        hero, KnucklesAugmentTemplate(std::make_shared<const KnucklesAugmentConfigSo>(
                  0.1f, 0.5f, std::vector<KnucklesConfigUnit>{{0.5f, 10}})));
    EXPECT_EQ(knuckles.KnucklesDamageAmount(), 17) << "half of 35, floored";
    const KnucklesAugmentEffectControl& fist = *knuckles.GetComponent<KnucklesAugmentEffectControl>();
    EXPECT_FALSE(fist.FistShown());

    EnemyDamageable& attacker = SpawnEnemy({0.0f, 0.0f}, 5, EnemyDamageType::Melee, 1000.0f);
    // The maximum is raised first, so 1000 is within it when the value is set. That is far more
    // than the two strikes of 17 take, so the attacker lives through the test.
    attacker.HP().SetMaxValue(1000);
    attacker.HP().SetValue(1000);
    const int hp = Hp(attacker);
    // The strike back must not depend on the hero losing health, so the hero is made invincible
    // before the first attack.
    hero.AttachedHeroDamageable()->ChangeOuterInvincible(true);
    PubSubService::Publish(HeroGotEnemyMeleeDamageEvent(attacker));
    EXPECT_EQ(Hp(attacker), hp - 17);
    EXPECT_TRUE(fist.FistShown());
    Advance(0.04);
    PubSubService::Publish(HeroGotEnemyMeleeDamageEvent(attacker));
    EXPECT_EQ(Hp(attacker), hp - 34) << "the second attack is struck back too";
    // 0.44 s after the first strike, still inside the fist's half second; the next step reaches
    // 0.54 s and is past it.
    Advance(0.4);
    EXPECT_TRUE(fist.FistShown()) << "the fist of the first attack plays on, not started over";
    Advance(0.1);
    EXPECT_FALSE(fist.FistShown()) << "gone half a second after it started";

    knuckles.DeactivateAugment();
    // The attack is published again after deactivation, and the unchanged health shows that the
    // augment no longer answers it.
    PubSubService::Publish(HeroGotEnemyMeleeDamageEvent(attacker));
    EXPECT_EQ(Hp(attacker), hp - 34);
}

TEST_F(HeroSideAugments, MagnetWidensTheCollectionByItsLevelsDistanceAndALevelOutOfTheListChangesNothing) {
    engine::GameObject& services = World().CreateGameObject("Collector");
    DroppableCollectorService& collector = services.AddComponent<DroppableCollectorService>();
    // Registered before the augment exists, so the service is there when the level is applied.
    ServicesContainer::AddService(collector);
    HeroController& hero = CreateHero();
    const engine::Prefab magnet =
        MagnetAugmentTemplate(std::make_shared<const MagnetAugmentConfigSo>(std::vector<float>{0.8f, 0.95f}));
    MagnetAugmentControl& control = Under<MagnetAugmentControl>(hero, magnet, 1);
    EXPECT_FLOAT_EQ(collector.AdditionalCollectDistance(), 0.8f);
    // The new level's distance replaces the old one and is not added to it: 0.95, not 1.75.
    control.UpdateAugment(2, false);
    EXPECT_FLOAT_EQ(collector.AdditionalCollectDistance(), 0.95f);
    // The list has two distances, so level 3 has no entry and the distance of level 2 stays.
    control.UpdateAugment(3, false);
    EXPECT_FLOAT_EQ(collector.AdditionalCollectDistance(), 0.95f);
}

TEST(DoubleWeaponDamage, TheSecondWeaponDealsTheLevelsShareOfTheBaseDamageFloored) {
    struct Case {
        float share;
        int baseDamage;
        int damage;
    };
    // 0.5 of 35 is 17.5 and gives 17; 0.6 of 1 is 0.6 and gives 0, so a small base damage can
    // leave the second weapon with none.
    for (const Case c : {Case{0.6f, 60, 36}, Case{0.5f, 35, 17}, Case{0.6f, 1, 0}, Case{0.0f, 60, 0}}) {
        EXPECT_EQ(DoubleWeaponAugmentControl::SecondWeaponDamage(c.share, c.baseDamage), c.damage)
            << c.share << " of " << c.baseDamage;
    }
}

TEST_F(HeroSideAugments, DoubleWeaponAddsOneSecondWeaponWithItsOwnDamageAndOnlyToAHeroWithOne) {
    HeroController& hero = CreateHero();
    // Read while the hero has only the first weapon, as the base from which the second one's share
    // is taken.
    const int baseDamage = hero.MainHandWeapon()->Damage();
    const engine::Prefab doubleWeapon =
        DoubleWeaponAugmentTemplate(std::make_shared<const DoubleWeaponConfigSo>(std::vector<float>{0.6f}));
    const DoubleWeaponAugmentControl& control = Under<DoubleWeaponAugmentControl>(hero, doubleWeapon);
    EXPECT_EQ(control.WeaponDamage(), DoubleWeaponAugmentControl::SecondWeaponDamage(0.6f, baseDamage));
    ASSERT_EQ(hero.WeaponsContainer().Count(), 2u);
    EXPECT_EQ(hero.WeaponsContainer().Item(1)->Damage(), control.WeaponDamage());

    // A second augment of the same kind under the same hero, which now has two weapons.
    Under<DoubleWeaponAugmentControl>(hero, doubleWeapon);
    EXPECT_EQ(hero.WeaponsContainer().Count(), 2u) << "a hero with two weapons gets no third";
}

class Shield : public HeroSideAugments {
protected:
    // 250 health, so the case's numbers come out whole.
    HeroController& Hero() {
        return CreateHero(vexium::HeroStatsSO(5.0f, 10.0f, 1.0f, 250, 1, 2.0f, 0.0f, 0));
    }
    // The base interval is 60 s and the default share of health 0.2. The multiplier shortens the
    // interval, 60 x (1 - 0.5) = 30 s, and the percentage adds to the share, 0.2 + 0.05 = 0.25.
    ShieldAugmentControl& ShieldOf(HeroController& hero, float multiplier, float hpPercent) {
        return Under<ShieldAugmentControl>(
            hero, ShieldAugmentTemplate(std::make_shared<const ShieldAugmentConfigSo>(
                      60.0f, 0.2f, std::vector<ShieldConfigUnit>{{multiplier, hpPercent}})));
    }
    // Gives 0 both for a hero who has no shield yet and for one whose shield is used up; a test
    // that has to tell them apart reads the pointer.
    static int ShieldLeft(const HeroController& hero) {
        const IntValue* const shield = hero.AttachedHeroDamageable()->Shield();
        return shield != nullptr ? shield->Value() : 0;
    }
};

TEST_F(Shield, AFullShieldComesEveryIntervalAndItsBubbleShowsOnlyOverAStandingShield) {
    HeroController& hero = Hero();
    ASSERT_EQ(hero.AttachedHeroDamageable()->HP().MaxValue(), 250);
    ShieldAugmentControl& shield = ShieldOf(hero, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(shield.RestoreInterval(), 30.0f);
    // 0.25 x 250 is 62.5, and the fraction is dropped.
    EXPECT_EQ(ShieldAugmentControl::ShieldValue(shield.MaxHpPercent(), 250), 62) << "a quarter of 250, cut";

    // Stops just short of the 30 s interval; the next 0.2 s carry the clock across it.
    Advance(29.9);
    EXPECT_EQ(hero.AttachedHeroDamageable()->Shield(), nullptr) << "the first shield comes an interval in";
    EXPECT_FALSE(shield.ShieldVisualActive());
    Advance(0.2);
    EXPECT_EQ(ShieldLeft(hero), 62);
    EXPECT_TRUE(shield.ShieldVisualActive());

    PubSubService::Publish(RampageFatalityStateChangedEvent(true));
    EXPECT_FALSE(shield.ShieldVisualActive()) << "hidden while a rampage runs";
    PubSubService::Publish(RampageFatalityStateChangedEvent(false));
    EXPECT_TRUE(shield.ShieldVisualActive()) << "back over the shield that still stands";

    // More than the 62 the shield holds, so a single blow breaks it.
    hero.AttachedHeroDamageable()->TakeOuterDamage(100, "", WorldTextType::HeroDamaged);
    EXPECT_EQ(ShieldLeft(hero), 0);
    EXPECT_FALSE(shield.ShieldVisualActive()) << "the broken shield's bubble goes";
    PubSubService::Publish(RampageFatalityStateChangedEvent(true));
    PubSubService::Publish(RampageFatalityStateChangedEvent(false));
    EXPECT_FALSE(shield.ShieldVisualActive()) << "a rampage's end shows no bubble over a broken shield";

    // The clock goes from 30.1 s to 60.1 s and passes the second interval, so the broken shield is
    // replaced by a whole one.
    Advance(30.0);
    EXPECT_EQ(ShieldLeft(hero), 62) << "a new full shield";
    EXPECT_TRUE(shield.ShieldVisualActive());

    // Deactivation leaves the standing shield in place. It takes the 10 damage and keeps 52, and
    // the 31 s that follow would be enough for a refill if the interval still ran.
    shield.DeactivateAugment();
    hero.AttachedHeroDamageable()->TakeOuterDamage(10, "", WorldTextType::HeroDamaged);
    Advance(31.0);
    EXPECT_EQ(ShieldLeft(hero), 52) << "no shield after deactivation";
}

TEST_F(Shield, AnIntervalOfZeroRenewsTheShieldEveryFrameAndAShareOfZeroGrantsNone) {
    struct Case {
        float multiplier;
        float hpPercent;
        float defaultShare;
        int grantsIn10Frames;
    };
    // A multiplier of 1 leaves 60 x (1 - 1) = 0 s between shields, so each of the ten frames of
    // 0.02 s grants one.
    for (const Case c : {Case{1.0f, 0.0f, 0.2f, 10}, Case{0.5f, 0.0f, 0.0f, 0}}) {
        HeroController& hero = Hero();
        int grants = 0;
        // Declared after the counter and so destroyed before it, since the listener holds a
        // reference to that counter.
        ListenerToken heard;
        PubSubService::RegisterListener<AddShieldEvent>(heard,
                                                        [&grants](const AddShieldEvent&) { ++grants; });
        ShieldAugmentControl& shield = Under<ShieldAugmentControl>(
            hero, ShieldAugmentTemplate(std::make_shared<const ShieldAugmentConfigSo>(
                      60.0f, c.defaultShare, std::vector<ShieldConfigUnit>{{c.multiplier, c.hpPercent}})));
        Advance(0.2);
        EXPECT_EQ(grants, c.grantsIn10Frames) << c.multiplier << ", " << c.defaultShare;
        shield.DeactivateAugment();
        // The hero goes and one frame passes before the next case makes its own.
        World().Destroy(hero.GetGameObject());
        Advance(0.02);
    }
}

} // namespace
