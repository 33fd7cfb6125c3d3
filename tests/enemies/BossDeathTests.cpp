/*
 * Checks the order and timing of a boss's death: what happens at once, what waits for the delay,
 * and what is restored for the next life. The fixture listens to a death channel and to two bus
 * events and writes them, with pool releases when a test asks for them, into one journal, so a
 * single comparison shows their order across sources. Time moves in physics steps of 0.02 s, and
 * most tests run 2.4 s to pass the delay of 2.3 s.
 */
#include "enemies/EnemyTestWorld.h"

#include "core/events/EventBossSpawned.h"
#include "enemies/bosses/BossControllerBase.h"
#include "enemies/bosses/BossDeathAnimationHandler.h"
#include "enemies/events/EnemyDiedEvent.h"
#include "enemies/movement/EnemyMovementController.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace vexium;
using enemy_test::EnemyTestWorld;

namespace {

// A boss's own attack controller that notes when the death stops it.
class RecordingBossController : public BossControllerBase {
public:
    void OnKill() override { ++kills; }
    int kills = 0;
};

class BossDeath : public EnemyTestWorld {
protected:
    BossDeath() {
        // One token serves all three listeners. The channel reports a death at the moment it
        // happens, whereas the bus reports a sequenced boss's death only after its delay.
        channels.enemyDied->event.AddListener(token, [this](const void*, const EventEnemyDiedConfig& died) {
            announced.push_back(died);
            journal.push_back("channel " + died.Obj->GetGameObject().Name());
        });
        PubSubService::RegisterListener<EnemyDiedEvent>(token, [this](const EnemyDiedEvent& died) {
            const EnemyDamageable* const enemy = died.DiedEnemyDamageable();
            busDeaths.push_back(enemy);
            // The damageable sits on a child object, so the enemy's name is read from its parent.
            journal.push_back("bus " + enemy->GetTransform().Parent()->GetGameObject().Name());
        });
        PubSubService::RegisterListener<EventBossSpawned>(token, [this](const EventBossSpawned& e) {
            bossEvents.push_back(e);
            journal.push_back(std::string(e.IsSpawned() ? "spawned" : "gone") +
                              (e.BossTrigger() ? " boss" : " mini-boss"));
        });
    }

    // The journal goes before the world, whose teardown releases the enemies still out.
    ~BossDeath() override { releaseJournal = nullptr; }

    // `count` enemies of the kind evenly round `centre` at `distance`.
    std::vector<EnemyController*> Ring(EnemyType type, int count, float distance,
                                       engine::Vector3 centre = {}) {
        // One prefab is built for the whole ring, so its enemies share a template.
        const engine::Prefab prefab = Template(type);
        std::vector<EnemyController*> ring;
        for (int i = 0; i < count; ++i) {
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
            // For 30 enemies at distance 6 the first stands at (6, 0) from the centre and the
            // others follow 12 degrees apart.
            ring.push_back(&Spawn(prefab, {centre.x + distance * std::cos(angle),
                                           centre.y + distance * std::sin(angle), 0.0f}));
        }
        return ring;
    }

    static int Dead(const std::vector<EnemyController*>& enemies) {
        int dead = 0;
        for (const EnemyController* const enemy : enemies) {
            dead += enemy->AttachedEnemyDamageable()->IsDead() ? 1 : 0;
        }
        return dead;
    }

    // Steps the world by `seconds` in frames of one physics step.
    void Run(double seconds) {
        // Rounding matters: a quotient such as 2.4 / 0.02 can come out just under 120, and plain
        // truncation would then lose a step.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.02)); ++i) {
            Step();
        }
    }

    static BossDeathAnimationHandler& Handler(EnemyController& boss) {
        return *boss.GetGameObject().GetComponent<BossDeathAnimationHandler>();
    }
    // Relies on the boss having a child named "Body"; the lookup is not checked.
    static engine::GameObject& Art(EnemyController& boss) {
        return boss.GetGameObject().GetTransform().Find("Body")->GetGameObject();
    }

    std::vector<EventEnemyDiedConfig> announced;
    // Kept as pointers for comparing identity: a pooled enemy has the same damageable in its next
    // life.
    std::vector<const EnemyDamageable*> busDeaths;
    std::vector<EventBossSpawned> bossEvents;
    std::vector<std::string> journal;
};

// The kill comes first, then 2.2 s in which nothing more may happen, then 0.2 s that carries the
// run past 2.3 s, where the release and the two late events must follow in a fixed order.
TEST_F(BossDeath, AnnouncesAtOnceAndIsReleasedAndGoneOnlyAfterTheDelay) {
    EnemyController& boss = Spawn(EnemyType::BluoBoss);
    ASSERT_EQ(Handler(boss).DeathObjectDestroyDelay(), 2.3f);
    RecordingBossController& attacks = boss.GetGameObject().AddComponent<RecordingBossController>();
    // A controller has to be registered with the handler to be told of the death, which is what
    // the kill count below proves.
    Handler(boss).AddBossController(attacks);
    releaseJournal = &journal;
    Step();
    // Drops the hand-out's own "spawned" entry, so the journal holds nothing but the death.
    journal.clear();

    EnemyDamageable& damageable = *boss.AttachedEnemyDamageable();
    // Damage equal to the whole health takes the ordinary route to death, where other tests call
    // ApplyDeath directly.
    damageable.GetDamage(damageable.HP().Value(), false, "", WorldTextType::EnemyHit);

    EXPECT_EQ(journal, (std::vector<std::string>{"channel BluoBoss"}));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].KilledEnemyType, KilledEnemyType::Boss);
    EXPECT_EQ(announced[0].DeathType, EnemyDeathType::Red);
    EXPECT_EQ(announced[0].PoofSize, 3.0f);
    EXPECT_EQ(announced[0].ExperienceLootType, ExperienceLootType::High);
    EXPECT_TRUE(damageable.IsDead());
    EXPECT_EQ(attacks.kills, 1) << "the boss's attacks stop the moment it dies";
    EXPECT_FALSE(damageable.GetGameObject().ActiveSelf()) << "the hit box is gone";
    EXPECT_TRUE(boss.GetGameObject().ActiveSelf()) << "the body stays where it fell";
    const EnemyMovementController& walk = *boss.GetGameObject().GetComponent<EnemyMovementController>();
    EXPECT_FALSE(walk.Enabled()) << "and walks no more";
    EXPECT_EQ(Art(boss).GetComponent<engine::Animator>()->TriggerCount(BossDeathAnimationHandler::Death), 1);

    Run(2.2);
    EXPECT_EQ(journal, (std::vector<std::string>{"channel BluoBoss"})) << "nothing more before 2.3 s";
    EXPECT_EQ(releases, 0);

    Run(0.2);
    // The release precedes both late events, so whoever handles them finds the boss already given
    // back.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"channel BluoBoss", "release", "gone boss", "bus BluoBoss"}));
    EXPECT_FALSE(boss.GetGameObject().ActiveSelf());
    // The damageable on the bus is the one that took the damage, even though its boss is already
    // inactive.
    EXPECT_EQ(busDeaths.back(), &damageable);
    EXPECT_TRUE(damageable.GetGameObject().ActiveSelf()) << "the hit box is back for the next life";
    EXPECT_TRUE(walk.Enabled());
}

TEST_F(BossDeath, KillsTheOrdinaryEnemiesWithinTenWithTheirDeathsButSparesElitesAndBosses) {
    EnemyController& boss = Spawn(EnemyType::BluoBoss);
    const std::vector<EnemyController*> ordinary = Ring(EnemyType::Bluo, 30, 6.0f);
    const std::vector<EnemyController*> elites = Ring(EnemyType::EliteBluo, 2, 4.0f);
    const std::vector<EnemyController*> miniBoss = Ring(EnemyType::MiniBossBazooka, 1, 8.0f);
    // Bluo's hit box has a radius of 0.35: one reaches 0.05 into the circle, one stays 0.05 outside.
    EnemyController& grazing = Spawn(Template(EnemyType::Bluo), {10.3f, 0.0f, 0.0f});
    EnemyController& outside = Spawn(Template(EnemyType::Bluo), {-10.4f, 0.0f, 0.0f});
    Step();
    // Starts both lists from zero after the spawns, so the counts below belong to this one death.
    announced.clear();
    busDeaths.clear();

    boss.AttachedEnemyDamageable()->ApplyDeath();

    EXPECT_EQ(Dead(ordinary), 30);
    EXPECT_TRUE(grazing.AttachedEnemyDamageable()->IsDead());
    EXPECT_FALSE(outside.AttachedEnemyDamageable()->IsDead());
    EXPECT_EQ(Dead(elites), 0);
    EXPECT_EQ(Dead(miniBoss), 0);
    // The ordinary enemies are announced before the boss, so the boss's entry is the last: 30 from
    // the ring, the grazing one, then the boss.
    EXPECT_EQ(announced.size(), 32u) << "31 ordinary deaths and then the boss's own";
    EXPECT_EQ(announced.back().Obj.Get(), &boss);
    EXPECT_EQ(busDeaths.size(), 31u) << "the ordinary deaths are whole; the boss's waits for its delay";
    // Ordinary enemies are released as they die, while the boss is still out and waiting for its
    // delay.
    EXPECT_EQ(releases, 31);
}

// All 120 stand well inside the radius of 10, so the 20 survivors are due to the limit on
// colliders and not to distance. Which ones survive is left open.
TEST_F(BossDeath, LooksAtNoMoreThanAHundredEnemyColliders) {
    EnemyController& boss = Spawn(EnemyType::BluoBoss);
    const std::vector<EnemyController*> crowd = Ring(EnemyType::Bluo, 120, 5.0f);
    Step();

    boss.AttachedEnemyDamageable()->ApplyDeath();

    EXPECT_EQ(Dead(crowd), 100);
}

TEST_F(BossDeath, AMiniBossIsGoneAsAMiniBossAndEveryHandOutIsSpawnedAsOne) {
    EnemyController& miniBoss = Spawn(EnemyType::MiniBossBazooka);
    // Handing out a boss that has the death sequence already raises one event, so the list is not
    // empty before the death.
    ASSERT_EQ(bossEvents.size(), 1u);
    EXPECT_TRUE(bossEvents[0].IsSpawned());
    EXPECT_FALSE(bossEvents[0].BossTrigger()) << "the hand-out never says boss";
    EXPECT_EQ(bossEvents[0].Boss(), &miniBoss.GetGameObject());

    miniBoss.AttachedEnemyDamageable()->ApplyDeath();
    Run(2.4);

    ASSERT_EQ(bossEvents.size(), 2u);
    EXPECT_FALSE(bossEvents[1].IsSpawned());
    EXPECT_FALSE(bossEvents[1].BossTrigger());
}

TEST_F(BossDeath, ABossFlaggedAsBothIsGoneAsAMiniBossFirstThenAsABoss) {
    // The flag is added to a real boss's template, so both kinds apply and the death raises two
    // "gone" events.
    EnemyController& boss =
        Spawn(Template(EnemyType::BluoBoss, [](EnemyTemplate& t) { t.isMiniBoss = true; }));
    journal.clear();

    boss.AttachedEnemyDamageable()->ApplyDeath();
    Run(2.4);

    // No "release" entry shows up here because this test never sets the release journal.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"channel BluoBoss", "gone mini-boss", "gone boss", "bus BluoBoss"}));
}

TEST_F(BossDeath, TheArtComesBackToItsScaleAndPlaceWhateverTheDeathDidToIt) {
    EnemyController& boss = Spawn(EnemyType::BluoBoss);
    engine::Transform& art = Art(boss).GetTransform();
    // Read before the death, because the sequence changes the scale and this value is what must
    // come back.
    const engine::Vector3 scale = art.LocalScale();

    boss.AttachedEnemyDamageable()->ApplyDeath();
    // What a death animation does to the art.
    art.SetLocalScale(engine::Vector3{0.2f, 3.0f, 1.0f});
    art.SetLocalPosition(engine::Vector3{0.5f, -1.0f, 0.0f});
    Run(2.4);

    EXPECT_EQ(art.LocalScale(), scale);
    EXPECT_EQ(art.LocalPosition(), engine::Vector3{});
}

TEST_F(BossDeath, TheArtShrinksAndFadesWhileTheBossDiesAndIsWholeInItsNextLife) {
    EnemyController& boss = Spawn(EnemyType::BluoBoss);
    engine::GameObject& art = Art(boss);
    const engine::Vector3 scale = art.GetTransform().LocalScale();
    boss.AttachedEnemyDamageable()->ApplyDeath();
    // Stops at 0.8 s of 2.3 s, in the middle of the sequence, when the art must be visibly smaller
    // and fainter but not yet restored.
    Run(0.8);

    const engine::SpriteRenderer& picture = *art.GetComponent<engine::SpriteRenderer>();
    EXPECT_LT(picture.GetColor().a, 0.7f);
    EXPECT_LT(art.GetTransform().LocalScale().x, scale.x);
    // Brings the total to 2.4 s, just past the delay, so the boss is back in its pool before the
    // second life starts.
    Run(1.6);

    boss.GetGameObject().SetActive(true);
    boss.InitializeEnemy(nullptr);
    Step();
    EXPECT_EQ(picture.GetColor().a, 1.0f);
    EXPECT_EQ(art.GetTransform().LocalScale(), scale);
}

TEST_F(BossDeath, ReleasedDuringTheDelayItIsNeitherGoneNorDiedOnTheBusAndComesBackWhole) {
    EnemyController& boss = Spawn(EnemyType::BluoBoss);
    boss.AttachedEnemyDamageable()->ApplyDeath();
    // Leaves 1.3 s of the delay open, so the return to the pool has to cancel a death sequence
    // that is still running.
    Run(1.0);
    journal.clear();

    // The run ends and its enemies are taken back without a death.
    boss.ReturnEnemyToPool();
    // Carries the total to 3 s. A sequence that was not cancelled would have raised its late
    // events by now.
    Run(2.0);

    EXPECT_TRUE(bossEvents.size() == 1u) << "only the hand-out";
    EXPECT_TRUE(busDeaths.empty());
    EnemyDamageable& damageable = *boss.AttachedEnemyDamageable();
    EXPECT_TRUE(damageable.GetGameObject().ActiveSelf());
    // The death had switched the hit box off, and the normal end of the sequence never came, so
    // the early return must undo it.
    EXPECT_TRUE(damageable.Enabled());

    // The next hand-out is a whole new life that can die again.
    boss.GetGameObject().SetActive(true);
    boss.InitializeEnemy(nullptr);
    EXPECT_FALSE(damageable.IsDead());
    EXPECT_TRUE(damageable.GetGameObject().ActiveInHierarchy());
    // Dying again proves that no flag of the cancelled death is left to block the next one.
    damageable.ApplyDeath();
    EXPECT_FALSE(damageable.GetGameObject().ActiveSelf());
}

TEST_F(BossDeath, ATemplateWithoutTheSequenceDiesAtOnceAndADividorHasNone) {
    // An empty delay means no sequence, so the death runs like an ordinary enemy's.
    EnemyController& boss =
        Spawn(Template(EnemyType::BluoBoss, [](EnemyTemplate& t) { t.deathObjectDestroyDelay.reset(); }));
    EnemyController& dividor = Spawn(EnemyType::DividorBoss);
    EXPECT_EQ(dividor.GetGameObject().GetComponent<BossDeathAnimationHandler>(), nullptr);
    // Neither spawn raised an event, so the "spawned" and "gone" events go with the sequence and
    // not with the enemy kind.
    EXPECT_TRUE(bossEvents.empty());
    releaseJournal = &journal;
    journal.clear();

    boss.AttachedEnemyDamageable()->ApplyDeath();

    // The order differs from a sequenced death: here the bus entry comes before the release.
    EXPECT_EQ(journal, (std::vector<std::string>{"channel BluoBoss", "bus BluoBoss", "release"}));
}

TEST_F(BossDeath, TheDelayIsGameTimeAndStandsStillWhileTheRunIsPaused) {
    EnemyController& boss = Spawn(EnemyType::BluoBoss);
    boss.AttachedEnemyDamageable()->ApplyDeath();
    world.Time().SetTimeScale(0.0f);
    // Frames still step at time scale 0 but game time does not move, so 5 s of frames, over twice
    // the delay, release nothing.
    Run(5.0);
    EXPECT_EQ(releases, 0);

    world.Time().SetTimeScale(1.0f);
    Run(2.4);
    EXPECT_EQ(releases, 1);
}

} // namespace
