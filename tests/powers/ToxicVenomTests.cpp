// ToxicVenom: the damage of a tick and its roundings, which enemies round a corpse get venom, which
// deaths throw it, and a splash whose target died and came back from its pool during the flight.

#include "powers/PowersRunWorld.h"

#include "enemies/events/ApplyToxicVenomEffectEvent.h"
#include "enemies/events/EnemyDiedEvent.h"
#include "engine/core/GameObject.h"
#include "engine/persist/JsonValue.h"
#include "powers/toxicvenom/ToxicVenomAugmentControl.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace vexium;

namespace {

// The damage is that of the whole effect, and the function returns the whole-number share of one
// tick.
TEST(ToxicVenomTick, TheEffectsDamageIsSpreadOverItsTicksHalvesToEvenAndAtLeastOne) {
    struct Case {
        float toxicDamage;
        float effectTime;
        int perTick;
    };
    // The results fit ticks half a second apart: 5 s is ten ticks and 1.5 s is three. So 25 gives
    // 2.5 and rounds to 2, 35 gives 3.5 and rounds to 4, both to the even neighbour, and 45 over
    // three ticks is 15. A share of 0.3, or even no damage at all, is lifted to 1.
    for (const Case c : {Case{25.0f, 5.0f, 2}, Case{35.0f, 5.0f, 4}, Case{3.0f, 5.0f, 1}, Case{6.0f, 5.0f, 1},
                         Case{45.0f, 1.5f, 15}, Case{0.0f, 5.0f, 1}}) {
        EXPECT_EQ(ToxicVenomAugmentControl::PerTickDamage(c.toxicDamage, c.effectTime), c.perTick)
            << c.toxicDamage << " over " << c.effectTime << " s";
    }
}

// The result holds indices into the list passed in, not positions. Five candidates against a limit
// of three are cut down by distance: index 1 at 0, then 2 and 4, both at 0.3.
TEST(ToxicVenomTargets, MoreThanTheLimitKeepsTheNearestElseAllInTheFoundOrder) {
    const engine::Vector2 centre{0.0f, 0.0f};
    // The corpse itself (distance 0) takes part in the choice.
    const std::vector<engine::Vector2> five = {
        {0.9f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.0f}, {0.0f, 0.6f}, {0.3f, 0.0f}};
    EXPECT_EQ(ToxicVenomAugmentControl::ChooseTargets(five, centre, 3), (std::vector<std::size_t>{1, 2, 4}));
    // Below the limit nothing is sorted: index 0 stays first although it is 0.9 away and index 1
    // only 0.1.
    const std::vector<engine::Vector2> two = {{0.9f, 0.0f}, {0.1f, 0.0f}};
    EXPECT_EQ(ToxicVenomAugmentControl::ChooseTargets(two, centre, 3), (std::vector<std::size_t>{0, 1}));
}

TEST(ToxicVenomData, AnEffectTooShortToTickIsRefused) {
    nlohmann::json json = {{"animationTime", 0.4},
                           {"animationEase", "OutCubic"},
                           {"effectTime", 0.3},
                           {"splashRadius", 1.0},
                           {"minSplashDelay", 0.0},
                           {"maxSplashDelay", 0.15},
                           {"toxicEffectRadius", 0.4},
                           {"targetsAmount", 3},
                           {"toxicVenomConfigUnits", nlohmann::json::array()}};
    // The limit lies between these two values: 0.3 s is accepted and 0.25 s refused. At two ticks
    // a second they come to 0.6 and 0.5 of a tick, which round half to even to 1 and 0.
    EXPECT_FLOAT_EQ(ToxicVenomConfigSo::FromJson(json).EffectTime(), 0.3f);
    json["effectTime"] = 0.25;
    EXPECT_THROW(ToxicVenomConfigSo::FromJson(json), engine::JsonFieldError);
    // Puts a valid time back first, so the unknown ease name is the only thing left to refuse.
    json["effectTime"] = 5.0;
    json["animationEase"] = "Wobbly";
    EXPECT_THROW(ToxicVenomConfigSo::FromJson(json), engine::JsonFieldError);
}

// A hero with ToxicVenom at level 1, and a count of the venom events each enemy receives. The
// timings are cut short, so a splash lands soon and its ticks begin well within the time the tests
// advance.
class ToxicVenomRun : public powers_test::PowersRunWorld {
protected:
    ToxicVenomRun() {
        PubSubService::RegisterListener<ApplyToxicVenomEffectEvent>(
            token, [this](const ApplyToxicVenomEffectEvent& e) { ++ticks[e.TargetEnemy()]; });
        HeroController& hero = HeroWith(AugmentType::ToxicVenom);
        control = &Spawned<ToxicVenomAugmentControl>(hero, AugmentType::ToxicVenom);
        ToxicVenomConfigSo::Settings settings;
        settings.animationTime = 0.1f;
        settings.maxSplashDelay = 0.0f;
        settings.effectTime = 2.0f;
        // There is a single unit in this list, so level 1, set below, is the one level that the
        // tests have data for.
        control->SetToxicVenomConfig(std::make_shared<const ToxicVenomConfigSo>(
            settings, std::vector<ToxicVenomConfigUnit>{{0.5f, 1.0f}}));
        control->UpdateAugment(1, false);
    }

    ToxicVenomAugmentControl* control = nullptr;
    // Keyed by address. A pooled enemy keeps its address in its next life, so events from both
    // lives would add up under one key.
    std::map<const EnemyDamageable*, int> ticks;
};

// The neighbours stand 0.5 and 0.8 from the corpse and the fourth enemy 3.0 away, so two splashes
// are expected. The deaths are published by hand and the corpse stays active, so leaving it out is
// the control's own doing.
TEST_F(ToxicVenomRun, AnOrdinaryDeathPoisonsTheNeighboursAndNoOtherDeathThrowsVenom) {
    EnemyDamageable& corpse = SpawnEnemy({5.0f, 5.0f}, 0);
    EnemyDamageable& first = SpawnEnemy({5.5f, 5.0f}, 0);
    EnemyDamageable& second = SpawnEnemy({5.0f, 4.2f}, 0);
    SpawnEnemy({8.0f, 5.0f}, 0);
    Advance(0.02);
    // ToxicVenom is among these reasons, so an enemy killed by the venom doesn't pass it on in a
    // chain.
    for (const EnemyDeathReasonType reason :
         {EnemyDeathReasonType::AirStrike, EnemyDeathReasonType::Explosion, EnemyDeathReasonType::ToxicVenom,
          EnemyDeathReasonType::FireDamage, EnemyDeathReasonType::ClonedBullet}) {
        PubSubService::Publish(EnemyDiedEvent(corpse, reason));
        EXPECT_EQ(control->SplashesInFlight(), 0u) << static_cast<int>(reason);
    }

    PubSubService::Publish(EnemyDiedEvent(corpse, EnemyDeathReasonType::Simple));
    EXPECT_EQ(control->SplashesInFlight(), 2u) << "the two neighbours in range; never the corpse";
    Advance(1.2);
    EXPECT_EQ(control->SplashesInFlight(), 0u);
    EXPECT_GE(ticks[&first], 1);
    EXPECT_GE(ticks[&second], 1);
    // Indexing the map adds a zero for an enemy that never had an event, so this reads as no ticks
    // and needs no search first.
    EXPECT_EQ(ticks[&corpse], 0);
}

// The returned enemy is the same object at the same address and place, so neither its pointer nor
// its distance shows that it is a new life. The splash has to notice that its target was
// deactivated in between.
TEST_F(ToxicVenomRun, ASplashWhoseTargetCameBackFromItsPoolInFlightPoisonsNobody) {
    EnemyDamageable& corpse = SpawnEnemy({5.0f, 5.0f}, 0);
    EnemyDamageable& target = SpawnEnemy({5.5f, 5.0f}, 0);
    Advance(0.02);
    PubSubService::Publish(EnemyDiedEvent(corpse, EnemyDeathReasonType::Simple));
    // Without a splash in flight the final check for no ticks would pass without proving anything.
    ASSERT_EQ(control->SplashesInFlight(), 1u);
    // Back to its pool and out again: a new life at the same place.
    target.GetGameObject().SetActive(false);
    target.GetGameObject().SetActive(true);
    Advance(1.2);
    EXPECT_EQ(control->SplashesInFlight(), 0u) << "the splash still went back";
    EXPECT_EQ(ticks[&target], 0);
}

} // namespace
