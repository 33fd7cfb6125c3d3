// BrainDerailleur: the struck enemy turns at once and, a real-time moment later, the nearest enemies
// round it with it; the enemies it may no longer touch; overlapping spreads; the end of the run.

#include "hero/HeroTestWorld.h"

#include "core/events/PubSubService.h"
#include "core/pooling/PoolingService.h"
#include "enemies/EffectType.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "enemies/shared/GotProjectileDamageEvent.h"
#include "powers/brainderailleur/BrainDerailleurAugmentControl.h"
#include "powers/onhit/OnHitAugmentTemplates.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexium;

namespace {

class BrainDerailleur : public hero_test::HeroTestWorld {
protected:
    BrainDerailleur() { PoolingService::InitializePoolingService(World(), {}); }

    // The augment as it spawns, procing on every hit.
    BrainDerailleurAugmentControl& Augment() {
        // `Values{}` keeps the config's own defaults. The counts, distances and delays the tests
        // expect depend on them, so a change of those defaults shows up here.
        auto config = std::make_shared<const BrainDerailleurConfigSo>(
            BrainDerailleurConfigSo::Values{}, std::vector<BrainDerailleurConfigUnit>{{1.0f, 2.0f}});
        engine::GameObject& object =
            World().Instantiate(BrainDerailleurAugmentTemplate(config), {}, engine::Quaternion::Identity());
        BrainDerailleurAugmentControl& control = *object.GetComponent<BrainDerailleurAugmentControl>();
        // The augment is initialised, then given its level, then activated. Deactivating it later
        // does not undo the first two steps: the last test only calls ActivateAugment to make it
        // proc again.
        control.InitializeAugment();
        control.UpdateAugment(1, false);
        control.ActivateAugment();
        return control;
    }
    EnemyDamageable& Enemy(engine::Vector2 at) { return SpawnEnemy(at, 0, EnemyDamageType::Melee, 1000.0f); }
    // A row of enemies from `from`, `step` apart along x.
    std::vector<EnemyDamageable*> Row(engine::Vector2 from, float step, int count) {
        std::vector<EnemyDamageable*> row;
        for (int i = 0; i < count; ++i) {
            row.push_back(&Enemy({from.x + step * static_cast<float>(i), from.y}));
        }
        return row;
    }
    // The published event alone sets off the augment. No bullet is fired, so a test chooses
    // exactly which enemy is struck and when.
    void Hit(EnemyDamageable& enemy) { PubSubService::Publish(GotProjectileDamageEvent(enemy)); }
    static bool Derailed(const EnemyDamageable& enemy) {
        return enemy.EffectsControl()->ActiveEffect(EffectType::BrainDerailleur) != nullptr;
    }
    // The whole row is compared at once, so a failed check shows which positions turned and not
    // just how many.
    static std::vector<bool> DerailedRow(const std::vector<EnemyDamageable*>& row) {
        std::vector<bool> derailed;
        for (const EnemyDamageable* const enemy : row) {
            derailed.push_back(Derailed(*enemy));
        }
        return derailed;
    }
};

TEST_F(BrainDerailleur, TheStruckEnemyAndItsFiveNearestTurnAndTheSpreadLandsInRealTimeThroughAPause) {
    BrainDerailleurAugmentControl& augment = Augment();
    // The struck enemy first, then nine more within the radius (the farthest at 3.6) and one beyond.
    std::vector<EnemyDamageable*> row = Row({20.0f, 0.0f}, 0.4f, 10);
    EnemyDamageable& beyond = Enemy({24.5f, 0.0f});
    Hit(*row[0]);
    Advance(0.02);
    EXPECT_EQ(DerailedRow(row),
              (std::vector<bool>{true, false, false, false, false, false, false, false, false, false}))
        << "only the struck enemy turns at once";
    EXPECT_EQ(augment.ShownSignals(), 6u) << "a signal to each of the six targets, the struck one too";
    EXPECT_EQ(augment.PendingSpreads(), 1u);

    // With the time scale at zero, game time stands still while Advance goes on. The spread can
    // land only if its delay is counted in real time.
    World().Time().SetTimeScale(0.0f);
    Advance(0.25);
    EXPECT_EQ(augment.PendingSpreads(), 0u) << "the spread landed during the pause";
    EXPECT_EQ(augment.ShownSignals(), 0u) << "and its signals went back";
    World().Time().SetTimeScale(1.0f);
    Advance(0.02);
    // The five nearest stand 0.4 to 2.0 away, at indices 1 to 5. With the struck enemy they make
    // the six targets that were signalled above. Indices 6 to 9 are within the radius too but fall
    // outside the count.
    EXPECT_EQ(DerailedRow(row),
              (std::vector<bool>{true, true, true, true, true, true, false, false, false, false}));
    EXPECT_FALSE(Derailed(beyond));
}

TEST_F(BrainDerailleur, AnEnemyGoneOrBackFromItsPoolBeforeTheSpreadIsSkippedAndTheOthersStillTurn) {
    BrainDerailleurAugmentControl& augment = Augment();
    std::vector<EnemyDamageable*> row = Row({-20.0f, 5.0f}, 0.5f, 4);
    EnemyDamageable& struck = *row[0];
    EnemyDamageable& back = *row[1];
    Hit(struck);
    // The struck enemy goes right after the hit. The spread must not depend on it still being
    // there to reach the others.
    struck.GetGameObject().SetActive(false);
    back.GetGameObject().SetActive(false);
    // Switching the object off and on stands for a trip through the pool. It is the same object at
    // the same address, so a check that it exists and is active would wrongly accept it.
    back.GetGameObject().SetActive(true);
    Advance(0.3);
    EXPECT_FALSE(Derailed(back)) << "its new life was not the one the spread chose";
    EXPECT_TRUE(Derailed(*row[2]));
    EXPECT_TRUE(Derailed(*row[3]));
    EXPECT_EQ(augment.ShownSignals(), 0u) << "every signal went back all the same";
}

TEST_F(BrainDerailleur, OverlappingProcsEachLandTheirOwnSpreadAndHandBackTheirOwnSignals) {
    BrainDerailleurAugmentControl& augment = Augment();
    std::vector<EnemyDamageable*> first = Row({0.0f, 20.0f}, 1.0f, 3);
    // The rows are 40 units apart, far beyond the radius, so neither spread can pick enemies of
    // the other row.
    std::vector<EnemyDamageable*> second = Row({0.0f, -20.0f}, 1.0f, 2);
    Hit(*first[0]);
    // The second hit comes 0.1 after the first, so the spreads are due at different moments. At
    // 0.12 both are under way, with 3 + 2 = 5 signals shown.
    Advance(0.1);
    Hit(*second[0]);
    Advance(0.02);
    EXPECT_EQ(augment.PendingSpreads(), 2u);
    EXPECT_EQ(augment.ShownSignals(), 5u);

    // The clock is now at 0.25: the first spread has had its full delay, while the second is only
    // 0.15 old. The next 0.1 brings the second to the same age.
    Advance(0.13);
    EXPECT_EQ(DerailedRow(first), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(DerailedRow(second), (std::vector<bool>{true, false}))
        << "the second spread is still on its way";
    EXPECT_EQ(augment.PendingSpreads(), 1u);
    EXPECT_EQ(augment.ShownSignals(), 2u) << "the first spread took back its three signals only";

    Advance(0.1);
    EXPECT_EQ(DerailedRow(second), (std::vector<bool>{true, true}));
    EXPECT_EQ(augment.ShownSignals(), 0u);
}

TEST_F(BrainDerailleur, TheEndOfTheRunDropsTheSpreadsUnderWayAndAnInactiveAugmentNoLongerProcs) {
    BrainDerailleurAugmentControl& augment = Augment();
    std::vector<EnemyDamageable*> row = Row({10.0f, 10.0f}, 1.0f, 3);
    augment.DeactivateAugment();
    Hit(*row[0]);
    Advance(0.3);
    // Even the struck enemy, which normally turns at once, is left alone.
    EXPECT_EQ(DerailedRow(row), (std::vector<bool>{false, false, false}));

    augment.ActivateAugment();
    Hit(*row[0]);
    // The augment goes while its spread is pending. The struck enemy has turned already and stays
    // so. The 0.3 that follows is longer than the delay, so a spread that survived its augment
    // would have turned the other two.
    World().Destroy(augment.GetGameObject());
    Advance(0.3);
    EXPECT_EQ(DerailedRow(row), (std::vector<bool>{true, false, false}));
}

} // namespace
