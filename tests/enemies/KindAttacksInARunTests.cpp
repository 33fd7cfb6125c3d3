// The kinds' own attacks against the real hero of a booted run, whose weapon is put away so that
// nothing kills the attacker first.

#include "core/events/ListenerToken.h"
#include "core/pooling/PoolingService.h"
#include "core/types/WorldTextType.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyPrefabFactory.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "enemies/kinds/BobbyAttackControl.h"
#include "enemies/kinds/BobbyExplosionControl.h"
#include "enemies/kinds/BobbyExplosionVisual.h"
#include "enemies/kinds/ChargerController.h"
#include "enemies/kinds/CorpoEliteController.h"
#include "enemies/kinds/HumpExplosionControl.h"
#include "enemies/movement/EnemyMovementController.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "flow/GameManager.h"
#include "flow/RunTestSupport.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vexium;

namespace {

class KindAttacksInARun : public ::testing::Test {
protected:
    KindAttacksInARun() {
        // Listens on the run's own world text event, where the hero's damage is announced. The
        // enemies placed by this fixture get a separate text event through their channels, so
        // their texts don't arrive here.
        session_.Session().Assets().eventWorldText->event.AddListener(
            token_, [this](const void*, const EventWorldTextConfig& text) {
                if (text.Type == WorldTextType::HeroDamaged) {
                    heroHits_.push_back(text.Value);
                }
            });
    }
    ~KindAttacksInARun() override {
        // The event belongs to the session and the listener writes to this fixture, so it is taken
        // off before the members start to go.
        session_.Session().Assets().eventWorldText->event.RemoveListener(token_);
    }

    // The run's hero, standing still with its weapon put away.
    HeroController& StartRun() {
        // An EXPECT, because gtest's ASSERT macros return without a value and can't be used in a
        // function that returns one.
        EXPECT_TRUE(session_.Booted());
        session_.StartRun();
        session_.Advance(0.3);
        HeroController& hero = *GameManager::I()->Hero();
        hero.ShooterObj()->SetActive(false);
        return hero;
    }

    // One enemy of the kind, changed by `edit`, at `offset` from the hero; taken back by a stand-in
    // pool.
    template <class Edit> EnemyController& Place(EnemyType type, engine::Vector2 offset, Edit edit) {
        // The copy is shallow: its parts are still shared with the library. An edit therefore has
        // to put a changed copy of a part in its place, as the helpers below do.
        EnemyTemplate copy = *library_.Find(type);
        edit(copy);
        const engine::Vector3 hero = GameManager::I()->Hero()->GetTransform().Position();
        EnemyController& enemy =
            *session_.World()
                 .Instantiate(EnemyPrefabFactory::Make(copy, channels_),
                              engine::Vector3{hero.x + offset.x, hero.y + offset.y, 0.0f},
                              engine::Quaternion::Identity())
                 .GetComponent<EnemyController>();
        // Released enemies are only switched off, so the reference returned here can still be used
        // after the enemy's death.
        enemy.OnRelease.AddListener(token_, [](EnemyController&, EnemyController& released) {
            released.GetGameObject().SetActive(false);
        });
        enemy.AttachedEnemyDamageable()->SetInformation(nullptr, false);
        enemy.InitializeEnemy(nullptr);
        return enemy;
    }

    // The hits the hero took (its armour takes its share off each).
    int Hits() const { return static_cast<int>(heroHits_.size()); }

    // Steps a frame at a time until `done` holds, for at most `seconds`.
    template <class Done> void AdvanceUntil(Done done, double seconds) {
        const double end = session_.World().Time().Time() + seconds;
        // The condition is tested before the first frame, so no time passes if it holds already.
        // Running out of time is not reported; a caller that depends on the condition has to check
        // it afterwards.
        while (!done() && session_.World().Time().Time() < end) {
            session_.Advance(1.0 / 60.0);
        }
    }

    // The pooled objects of type T that are out now.
    template <class T> static std::vector<T*> Out() {
        std::vector<T*> out;
        // Without a pools parent there is nothing out, and the result is empty.
        if (engine::GameObject* const pools = PoolingService::PoolsParent()) {
            // The search takes in inactive objects as well; the ones waiting in their pool are
            // then left out by their own active flag.
            for (T* const each : pools->GetComponentsInChildren<T>(true)) {
                if (each->GetGameObject().ActiveSelf()) {
                    out.push_back(each);
                }
            }
        }
        return out;
    }

    static int Health(EnemyController& enemy) { return enemy.AttachedEnemyDamageable()->HP().Value(); }
    // Alive here means not yet released: it reads the active flag that the release listener
    // clears, not the health.
    static bool Alive(EnemyController& enemy) { return enemy.GetGameObject().ActiveSelf(); }
    // Keeps an enemy at the place a test gave it, so that its distance from a blast stays the
    // chosen one.
    static void Hold(EnemyController& enemy) {
        enemy.GetComponent<EnemyMovementController>()->ChangeEnemyMove(false, true);
    }

    // No contact damage, so the hits counted are the attack's own.
    static void NoContactDamage(EnemyTemplate& t) {
        EnemyStatsSO stats = *t.stats;
        stats.damage = 0;
        t.stats = std::make_shared<const EnemyStatsSO>(stats);
    }
    // A harmless enemy that can take a few blasts.
    static void Sturdy(EnemyTemplate& t) {
        EnemyStatsSO stats = *t.stats;
        stats.damage = 0;
        // Against blasts of 20 the health tells how many have landed: 480 after one, 460 after
        // two.
        stats.maxHP = 500;
        t.stats = std::make_shared<const EnemyStatsSO>(stats);
    }
    // A Bobby whose blasts reach 1.6 and deal 20, with its hump 0.15 below its centre.
    static void Bomber(EnemyTemplate& t) {
        NoContactDamage(t);
        BobbyKindSettings bobby = *t.bobby;
        BobbyAttackConfigSo attack = *bobby.attackConfig;
        attack.explosionRadius = 1.6f;
        attack.explosionDamage = 20;
        // The two delays set the times the tests wait for: 0.15 s from the hero's touch to the
        // blast, and 1.5 s from the death to the hump's blast.
        attack.explosionAttackDelay = 0.15f;
        attack.explosionDeathDelay = 1.5f;
        bobby.attackConfig = std::make_shared<const BobbyAttackConfigSo>(attack);
        bobby.humpPoint = {0.0f, -0.15f};
        t.bobby = std::make_shared<const BobbyKindSettings>(bobby);
    }

    test_support::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    // The library and the channels below are built from this session's assets, so it has to be
    // declared before them.
    run_test::RunSession session_{folder_.Path()};
    EnemyTemplateLibrary library_ = EnemyTemplateLibrary::Load(session_.World().Assets());
    EnemyChannels channels_{std::make_shared<EventEnemyDied>(),
                            std::make_shared<EventWorldText>(),
                            std::make_shared<EventBossBar>(),
                            nullptr,
                            EnemyShootChannels{},
                            session_.Session().Assets().run};
    ListenerToken token_;
    std::vector<std::string> heroHits_;
};

TEST_F(KindAttacksInARun, AHeroThatStaysInACorposSpinTakesTwentyNineHits) {
    StartRun();
    Place(EnemyType::Corpo, {0.0f, 1.5f}, [](EnemyTemplate& t) {
        NoContactDamage(t);
        // At 1.5 units the hero is already inside the trigger distance, so the Corpo needn't walk
        // up first.
        CorpoEliteSettings spin = *t.corpo;
        spin.spinTriggerDistance = 2.0f;
        // Within reach all the time, and not pushed out of it.
        spin.spinRange = 50.0f;
        spin.spinKnockbackForce = 0.0f;
        spin.spinDamage = 3;
        // Far longer than the test, so the hits all come from one spin.
        spin.cooldownTimer = 60.0f;
        t.corpo = std::make_shared<const CorpoEliteSettings>(spin);
    });

    session_.Advance(3.0);

    // 1.4 / 0.05 is 28 steps on paper. The expected count is one more, so a change in how the
    // elapsed time is summed or compared can shift it.
    EXPECT_EQ(Hits(), 29) << "a hit test every 0.05 s of the 1.4 s spin, summed in single precision";
}

TEST_F(KindAttacksInARun, ACorposSpinHitsAHeroWithinItsRangeAtOnceAndPushesItAway) {
    HeroController& hero = StartRun();
    EnemyController& corpo = Place(EnemyType::Corpo, {0.0f, 1.0f}, [](EnemyTemplate& t) {
        NoContactDamage(t);
        CorpoEliteSettings spin = *t.corpo;
        spin.spinTriggerDistance = 2.0f;
        spin.spinRange = 1.2f;
        spin.spinKnockbackForce = 6.0f;
        spin.spinKnockbackDuration = 0.15f;
        spin.spinDamage = 4;
        t.corpo = std::make_shared<const CorpoEliteSettings>(spin);
    });
    CorpoEliteController& spin = *corpo.GetComponent<CorpoEliteController>();
    // One frame at a time, so that the distance below is taken in the frame of the first hit,
    // before the push has carried the hero far. The limit is the world's clock, not time from
    // here.
    while (Hits() == 0 && session_.World().Time().Time() < 60.0) {
        session_.Advance(1.0 / 60.0);
    }
    ASSERT_EQ(Hits(), 1);
    EXPECT_TRUE(spin.Spinning());
    const float before =
        engine::Vector3::Distance(hero.GetTransform().Position(), corpo.GetTransform().Position());

    // Still within the 0.15 s of the push, so the hero is measured while it is being moved.
    session_.Advance(0.1);
    const float after =
        engine::Vector3::Distance(hero.GetTransform().Position(), corpo.GetTransform().Position());
    EXPECT_GT(after, before + 0.3f) << "pushed away from the Corpo";
}

TEST_F(KindAttacksInARun, OnlyAnEliteChargerKnocksTheHeroItRunsInto) {
    for (const EnemyType type : {EnemyType::Charger, EnemyType::EliteCharger}) {
        // Both kinds share one run: the first pass starts it and the second finds the hero already
        // there, so the plain charger has to come first in the list.
        HeroController& hero = type == EnemyType::Charger ? StartRun() : *GameManager::I()->Hero();
        const engine::Vector3 start = hero.GetTransform().Position();
        EnemyController& charger = Place(type, {-3.0f, 0.0f}, [](EnemyTemplate& t) { NoContactDamage(t); });
        ChargerController& charge = *charger.GetComponent<ChargerController>();
        session_.Advance(0.3);
        // Without this a plain charger that hadn't set off at all would pass the check that the
        // hero barely moved.
        ASSERT_FALSE(charge.CanCharge()) << "the hero in its zone started a charge";
        session_.Advance(0.5);
        const float moved = engine::Vector3::Distance(hero.GetTransform().Position(), start);
        if (type == EnemyType::EliteCharger) {
            EXPECT_GT(moved, 0.5f) << "knocked back";
        } else {
            EXPECT_LT(moved, 0.05f) << "a plain charger's touch only ends its charge";
        }
        EXPECT_FALSE(charge.IsCharging());
        // The charger is taken away before the hero is put back, and the pause lets what is left
        // of this pass run out, so that the next kind starts from the same place.
        charger.ReturnEnemyToPool();
        hero.GetTransform().SetPosition(start);
        session_.Advance(0.5);
    }
}

TEST_F(KindAttacksInARun, ABobbyTheHeroTouchesBlowsUpWithTheEnemiesRoundItAndItsHumpBlowsAgainWhereItFell) {
    StartRun();
    // Bobby stands 0.4 above the hero, so this enemy is about 1.08 from it, inside the blast
    // radius of 1.6, and the other, at about 4.02, is well outside. The hump, 0.15 lower, leaves
    // them on the same sides.
    EnemyController& near = Place(EnemyType::Bluo, {1.0f, 0.0f}, Sturdy);
    EnemyController& far = Place(EnemyType::Bluo, {-4.0f, 0.0f}, Sturdy);
    Hold(near);
    Hold(far);
    EnemyController& bobby = Place(EnemyType::Bobby, {0.0f, 0.4f}, Bomber);
    BobbyAttackControl& attack = *bobby.GetComponent<BobbyAttackControl>();
    // Taken while Bobby is alive. It may still move a little before the touch, hence the tolerance
    // of 0.2 when the blast's place is compared.
    const engine::Vector3 fell = bobby.GetTransform().Position();

    // Exploded() turns true at the touch, when the charge starts, and not at the blast; that is
    // why Bobby is still standing and the hero unhurt in the checks that follow.
    AdvanceUntil([&attack] { return attack.Exploded(); }, 0.5);
    ASSERT_TRUE(attack.Exploded()) << "the hero's touch starts the charge";
    EXPECT_FALSE(bobby.GetComponent<EnemyMovementController>()->CanMove());
    EXPECT_TRUE(bobby.AttachedEnemyDamageable()->IsAttacking());
    EXPECT_TRUE(bobby.GetTransform().Find("Body")->GetGameObject().GetComponent<engine::Animator>()->GetBool(
        "InCharge"));
    EXPECT_EQ(Hits(), 0);

    AdvanceUntil([this] { return Hits() > 0; }, 0.3);
    ASSERT_EQ(Hits(), 1) << "the blast, about 0.15 s after the touch";
    EXPECT_FALSE(Alive(bobby)) << "dead of its own blast";
    // One blast of 20 off 500; the enemy outside the radius keeps its full health.
    EXPECT_EQ(Health(near), 480);
    EXPECT_EQ(Health(far), 500);
    const std::vector<BobbyExplosionVisual*> blasts = Out<BobbyExplosionVisual>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_NEAR(blasts[0]->GetTransform().Position().x, fell.x, 0.2f);
    ASSERT_EQ(Out<HumpExplosionControl>().size(), 1u) << "its death left a hump";
    const engine::Vector3 hump = Out<HumpExplosionControl>()[0]->GetTransform().Position();

    // 1.3 s ends before the hump's 1.5 s are over, and the wait of up to 0.4 s after it reaches
    // past them, so a blast that came early or late would fail.
    session_.Advance(1.3);
    EXPECT_EQ(Hits(), 1) << "the hump is still charging";
    EXPECT_TRUE(Out<BobbyExplosionVisual>().empty()) << "the first blast has been shown its time";
    AdvanceUntil([this] { return Hits() > 1; }, 0.4);
    EXPECT_EQ(Hits(), 2) << "the hump's blast, 1.5 s after the death";
    EXPECT_EQ(Health(near), 460);
    EXPECT_EQ(Health(far), 500);
    EXPECT_TRUE(Out<HumpExplosionControl>().empty()) << "the hump went back to its pool";
    ASSERT_EQ(Out<BobbyExplosionVisual>().size(), 1u);
    EXPECT_NEAR(Out<BobbyExplosionVisual>()[0]->GetTransform().Position().y, hump.y, 1e-4f);
}

TEST_F(KindAttacksInARun, ABobbyShotFromAfarLeavesAHumpThatSparesTheHeroButNotTheEnemiesNearIt) {
    StartRun();
    // From 6 units away the hump's 1.6 can't reach the hero, while the enemy one unit to the side
    // is within it.
    EnemyController& bobby = Place(EnemyType::Bobby, {0.0f, 6.0f}, Bomber);
    EnemyController& beside = Place(EnemyType::Bluo, {1.0f, 6.0f}, Sturdy);
    Hold(bobby);
    Hold(beside);
    session_.Advance(0.1);

    // More than its health, in one hit from outside, so Bobby dies without having started a
    // charge.
    bobby.AttachedEnemyDamageable()->TakeOuterDamage(1000, "", WorldTextType::EnemyHit);
    ASSERT_FALSE(Alive(bobby));
    ASSERT_EQ(Out<HumpExplosionControl>().size(), 1u);
    // 1.4 s and then 1.6 s after the death lie on either side of the hump's delay of 1.5 s.
    session_.Advance(1.4);
    EXPECT_EQ(Health(beside), 500);
    session_.Advance(0.2);
    EXPECT_EQ(Health(beside), 480) << "the hump blew up where Bobby fell, with Bobby long back in its pool";
    EXPECT_EQ(Hits(), 0) << "the hero stayed away";
}

TEST_F(KindAttacksInARun, ABobbyKilledWhileItChargesLeavesNoBlastAtAll) {
    StartRun();
    EnemyController& beside = Place(EnemyType::Bluo, {1.0f, 0.0f}, Sturdy);
    Hold(beside);
    EnemyController& bobby = Place(EnemyType::Bobby, {0.0f, 0.4f}, Bomber);
    BobbyAttackControl& attack = *bobby.GetComponent<BobbyAttackControl>();
    AdvanceUntil([&attack] { return attack.Exploded(); }, 0.5);
    ASSERT_TRUE(attack.Exploded());

    // The same killing hit as from afar, but inside the 0.15 s of the charge; here it must cancel
    // the blast and leave no hump either.
    bobby.AttachedEnemyDamageable()->TakeOuterDamage(1000, "", WorldTextType::EnemyHit);
    // Longer than both delays together, 0.15 + 1.5 s, so a blast that was only put off would still
    // be caught.
    session_.Advance(2.5);

    EXPECT_EQ(Hits(), 0);
    EXPECT_EQ(Health(beside), 500);
    EXPECT_TRUE(Out<HumpExplosionControl>().empty());
    EXPECT_TRUE(Out<BobbyExplosionVisual>().empty());
}

TEST_F(KindAttacksInARun, ABobbyKilledByAnothersBlastLeavesAHumpOfItsOwn) {
    StartRun();
    EnemyController& first = Place(EnemyType::Bobby, {0.0f, 0.4f}, Bomber);
    // About 1.26 from the first Bobby, so inside its blast, and with 10 health it can't survive
    // the 20 damage.
    EnemyController& second = Place(EnemyType::Bobby, {1.2f, 0.0f}, [](EnemyTemplate& t) {
        Bomber(t);
        EnemyStatsSO stats = *t.stats;
        stats.maxHP = 10;
        t.stats = std::make_shared<const EnemyStatsSO>(stats);
    });
    // Held back from the hero, so that it dies of the other's blast and not of a charge of its
    // own.
    Hold(second);

    AdvanceUntil([&first] { return !Alive(first); }, 0.6);
    ASSERT_FALSE(Alive(first));
    EXPECT_FALSE(Alive(second)) << "caught in the first blast";
    EXPECT_EQ(Out<HumpExplosionControl>().size(), 2u);
    session_.Advance(1.7);
    // Both humps lie within 1.6 of the hero, the farther one about 1.2 away, and the 1.7 s cover
    // their delay of 1.5 s.
    EXPECT_EQ(Hits(), 3) << "the blast and both humps reach the hero";
}

TEST_F(KindAttacksInARun, ABobbyWhoseBlastIsRefusedWalksOnAndCanTryAgain) {
    StartRun();
    EnemyController& bobby = Place(EnemyType::Bobby, {0.0f, 0.4f}, Bomber);
    BobbyExplosionControl& explosion = *bobby.GetComponent<BobbyExplosionControl>();
    BobbyAttackControl& attack = *bobby.GetComponent<BobbyAttackControl>();
    // Its explosion is busy with another blast far off when the hero touches it.
    explosion.Explode({40.0f, 40.0f}, 0.5f, 0.1f, 0.0f, nullptr);
    AdvanceUntil([&attack] { return attack.Exploded(); }, 0.5);
    ASSERT_TRUE(attack.Exploded());

    // Exploded() falling back to false is the sign of the refusal: the charge ran out, no blast
    // could start, and Bobby is free again.
    AdvanceUntil([&attack] { return !attack.Exploded(); }, 0.3);
    EXPECT_TRUE(Alive(bobby));
    EXPECT_EQ(Hits(), 0);
    EXPECT_TRUE(bobby.GetComponent<EnemyMovementController>()->CanMove()) << "not left standing";
    EXPECT_FALSE(bobby.GetComponent<EnemyMovementController>()->ForceMoveStop());
    EXPECT_FALSE(bobby.AttachedEnemyDamageable()->IsAttacking());

    // Once the other blast is over, a new touch blows it up.
    AdvanceUntil([&explosion] { return !explosion.ExplosionProcess(); }, 2.0);
    ASSERT_FALSE(explosion.ExplosionProcess());
    // Bobby has to stay put while the hero is moved away and back.
    Hold(bobby);
    engine::Transform& hero = GameManager::I()->Hero()->GetTransform();
    const engine::Vector3 stood = hero.Position();
    // The touch has to end before a new one can begin, so the hero leaves for 0.1 s of frames and
    // is then set right onto Bobby.
    hero.SetPosition(stood + engine::Vector3{5.0f, 0.0f, 0.0f});
    session_.Advance(0.1);
    hero.SetPosition(bobby.GetTransform().Position());
    AdvanceUntil([&bobby] { return !Alive(bobby); }, 0.5);
    EXPECT_FALSE(Alive(bobby));
    EXPECT_EQ(Hits(), 1);
}

TEST_F(KindAttacksInARun, ABlastReachesAHeroStandingExactlyAtItsRadius) {
    HeroController& hero = StartRun();
    // Eight units off and held, so that no touch of its own adds a hit to those counted.
    EnemyController& bobby = Place(EnemyType::Bobby, {0.0f, 8.0f}, Bomber);
    Hold(bobby);
    BobbyExplosionControl& explosion = *bobby.GetComponent<BobbyExplosionControl>();
    const engine::Vector3 at = hero.GetTransform().Position();
    const struct {
        float distance;
        // The radius itself counts as reached: 2.0 hits and 2.001 doesn't. The distance is
        // therefore taken to the hero's position, as the edge of its body would still be in reach
        // at 2.001. At 0 the blast is right on the hero.
        int hits;
    } cases[] = {{2.0f, 1}, {2.001f, 0}, {0.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        heroHits_.clear();
        // Called directly, with no charge before it, so the hit is counted before another frame
        // has run.
        explosion.HandleExplosion({at.x + c.distance, at.y}, 2.0f, 5.0f);
        EXPECT_EQ(Hits(), c.hits);
        session_.Advance(0.6);
    }
}

} // namespace
