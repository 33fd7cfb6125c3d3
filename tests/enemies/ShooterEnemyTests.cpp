// The shooting kinds' firing cycles: the pause, the warning sign, the shot aimed at where the hero
// stands as the warning ends, each kind's timing and payload, the Arty standing still for its
// shot, and a fresh cycle for each life.

#include "enemies/MovementTestWorld.h"

#include "enemies/movement/EnemyMovementController.h"
#include "enemies/projectiles/EnemyProjectileConfigs.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace vexium;
using enemy_test::MovementTestWorld;

namespace {

// One shot as its event reported it, whichever kind fired. The time is the world's clock, not the
// age of the shooter, so tests compare it with a time they noted themselves.
struct Shot {
    double at;
    engine::Vector3 start;
    engine::Vector3 direction;
    engine::Quaternion rotation;
    bool isElite = false;
    // What the shooter's body and walk were doing as it fired.
    engine::Vector2 velocity;
    bool couldMove = true;
};

// Listens on the shoot channels of the kinds under test and turns their different payloads into
// one list of shots. Shooter places an enemy and remembers it, and Record adds that enemy's state
// to what the event carries.
class ShooterEnemy : public MovementTestWorld {
protected:
    ShooterEnemy() {
        // The channels are made in the constructor, before a test can build a shooter, so that the
        // shooters and these listeners share the same event objects.
        channels.shootChannels = EnemyShootChannels::Create();
        EnemyShootChannels& shoot = channels.shootChannels;
        shoot.artyShoot->event.AddListener(token, [this](const void*, const ArtyShootEventConfig& e) {
            Record(e.StartPoint, e.Direction, e.Rotation, e.IsElite);
        });
        shoot.craigShoot->event.AddListener(token, [this](const void*, const CraigShootEventConfig& e) {
            Record(e.StartPoint, e.Direction, e.Rotation, e.IsElite);
        });
        shoot.jellybeanShoot->event.AddListener(token,
                                                [this](const void*, const JellybeanShootEventConfig& e) {
                                                    Record(e.StartPoint, e.Direction, e.Rotation, false);
                                                });
        // This listener takes no rotation or elite mark from the payload; Record gets the identity
        // and false in their place.
        shoot.policemanShoot->event.AddListener(
            token, [this](const void*, const PolicemanShootEventConfig& e) {
                Record(e.StartPoint, e.Direction, engine::Quaternion::Identity(), false);
            });
    }

    // A shooter of the kind that stays where it is placed.
    EnemyController& Shooter(EnemyType type, engine::Vector3 at = {}) {
        // The template's stats are shared and const, so a changed copy takes their place and the
        // original keeps its speed. With a speed of 0 the shooter does not walk off, and the
        // expected aim follows from the two positions in the test.
        EnemyController& enemy = Spawn(Template(type,
                                                [](EnemyTemplate& t) {
                                                    EnemyStatsSO stats = *t.stats;
                                                    stats.moveSpeed = 0.0f;
                                                    t.stats = std::make_shared<const EnemyStatsSO>(stats);
                                                }),
                                       at);
        shooter = &enemy;
        return enemy;
    }
    static engine::GameObject& Sign(EnemyController& enemy) {
        return enemy.GetTransform().Find("WarningSign")->GetGameObject();
    }
    // The seconds since the first frame at which the sign was shown, frame by frame, for that long.
    std::vector<bool> SignFrames(EnemyController& enemy, double seconds) {
        std::vector<bool> frames;
        // Adding a half before the cast rounds to the nearest frame. 12.1 / 0.02 should be 605 but
        // may come out a hair below it, and a bare cast would then lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
            // The step comes first, so entry 0 is the sign's state 0.02 seconds after the call.
            // Whoever turns an index back into a time has to add one to it.
            Step();
            frames.push_back(Sign(enemy).ActiveSelf());
        }
        return frames;
    }

    // Runs inside the shoot event, so it sees the body and the walk at the moment of firing. Read
    // after the step, the Arty would already be free to move again. With no shooter remembered, or
    // none with a movement controller, couldMove stays true.
    void Record(engine::Vector3 start, engine::Vector3 direction, engine::Quaternion rotation, bool isElite) {
        Shot shot{world.Time().Time(), start, direction, rotation, isElite, {}, true};
        if (shooter != nullptr) {
            shot.velocity = shooter->GetComponent<engine::Rigidbody2D>()->Velocity();
            if (const EnemyMovementController* const movement =
                    shooter->GetComponent<EnemyMovementController>()) {
                shot.couldMove = movement->CanMove();
            }
        }
        shots.push_back(shot);
    }

    EnemyController* shooter = nullptr;
    std::vector<Shot> shots;
};

TEST_F(ShooterEnemy, AnArtyWarnsForTwoAndAHalfSecondsThenFiresAtTheHeroStandingStillForTheShot) {
    StartRunWithHero({3.0f, 0.0f});
    EnemyController& arty = Shooter(EnemyType::Arty);
    EXPECT_FALSE(Sign(arty).ActiveSelf());
    // The cycle is 3.5 seconds of pause and 2.5 of warning. The looks at 3.4 and 3.6 seconds
    // enclose the sign's appearance, and those at 5.9 and 6.1 enclose the shot.
    StepFor(3.4);
    EXPECT_FALSE(Sign(arty).ActiveSelf());
    StepFor(0.2);
    EXPECT_TRUE(Sign(arty).ActiveSelf());
    StepFor(2.3);
    EXPECT_TRUE(Sign(arty).ActiveSelf());
    EXPECT_TRUE(shots.empty());
    // Shooter sets the walking speed to 0, so the body gets a speed by hand at 5.9 seconds, just
    // before the shot is due.
    arty.GetComponent<engine::Rigidbody2D>()->SetVelocity({0.4f, 0.0f});
    StepFor(0.2);

    ASSERT_EQ(shots.size(), 1u);
    // A copy and not a reference: the second shot is appended to the same vector further down,
    // which may move its elements while this one is still needed.
    const Shot shot = shots[0];
    EXPECT_NEAR(shot.at, 6.0, 0.05);
    EXPECT_FALSE(Sign(arty).ActiveSelf()) << "the sign goes as it fires";
    EXPECT_NEAR(shot.direction.x, 1.0f, 1e-5f);
    EXPECT_NEAR(shot.direction.y, 0.0f, 1e-5f);
    EXPECT_NEAR(shot.direction.z, 0.0f, 1e-5f);
    EXPECT_NEAR(shot.rotation.EulerAngles().z, 270.0f, 1e-3f) << "-90 degrees: an upward picture faces right";
    EXPECT_FALSE(shot.isElite);
    EXPECT_NEAR(shot.velocity.Magnitude(), 0.0f, 1e-6f) << "held still for the shot";
    EXPECT_FALSE(shot.couldMove);
    EXPECT_TRUE(arty.GetComponent<EnemyMovementController>()->CanMove()) << "and free to walk on";
    EXPECT_FALSE(arty.GetComponent<EnemyMovementController>()->ForceMoveStop());

    // The next one comes a full cycle later.
    StepFor(6.0);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_NEAR(shots[1].at - shot.at, 6.0, 0.05);
}

TEST_F(ShooterEnemy, TheAimIsTakenAsTheWarningEndsWhereverTheHeroWentMeanwhile) {
    StartRunWithHero({3.0f, 0.0f});
    Shooter(EnemyType::Craig, {1.0f, 1.0f, 0.0f});
    // At 5 seconds the sign has been up for 1.5. An aim taken when it appeared would point from
    // (1, 1) to the hero at (3, 0), down to the right; after the move the way is from (1, 1) to
    // (1, 5), straight up.
    StepFor(5.0);
    PlaceHero({1.0f, 5.0f});
    StepFor(1.1);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots[0].start.x, 1.0f, 1e-4f);
    EXPECT_NEAR(shots[0].start.y, 1.0f, 1e-4f);
    EXPECT_NEAR(shots[0].direction.x, 0.0f, 1e-5f);
    EXPECT_NEAR(shots[0].direction.y, 1.0f, 1e-5f);
    EXPECT_NEAR(shots[0].rotation.EulerAngles().z, 0.0f, 1e-3f);
    EXPECT_TRUE(shots[0].couldMove) << "a Craig fires on the move";

    // On the shooter itself the shot has no direction.
    shots.clear();
    PlaceHero({1.0f, 1.0f});
    StepFor(6.0);
    ASSERT_EQ(shots.size(), 1u);
    // With the hero exactly on the shooter there is no way to normalise. The direction has to be a
    // plain zero, since a NaN from dividing by the length would fail this comparison.
    EXPECT_FLOAT_EQ(shots[0].direction.Magnitude(), 0.0f);
}

TEST_F(ShooterEnemy, EachKindFiresOnItsOwnPeriodWithItsSignForTheLastPartAndItsOwnPayload) {
    // The Jellybean's and the policeman's periods come from the loaded data, so these two cases
    // follow a change of the data files; the other periods are written out below.
    const JellybeanStatsSO& jellybean = *library.Find(EnemyType::Jellybean)->shooter.jellybeanStats;
    const float policemanRate = library.Find(EnemyType::ElitePoliceman)->shooter.shootRate;
    const struct {
        EnemyType type;
        double period;
        double warning;
        bool isElite;
        // The Animator trigger pulled for each shot, or null where none is checked. The
        // Jellybean's is spelled with a capital letter and the others' are not.
        const char* trigger;
    } cases[] = {
        {EnemyType::Arty, 6.0, 2.5, false, nullptr},
        {EnemyType::EliteArty, 6.0, 2.5, true, nullptr},
        {EnemyType::Craig, 6.0, 2.5, false, "shoot"},
        {EnemyType::MagnetEliteCraig, 6.0, 2.5, true, "shoot"},
        {EnemyType::Jellybean, jellybean.shootInterval, 1.0, false, "Shoot"},
        {EnemyType::ElitePoliceman, policemanRate, 1.5, false, "shoot"},
    };
    StartRunWithHero({0.0f, 4.0f});
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumExtensions::NameOf(c.type));
        shots.clear();
        EnemyController& enemy = Shooter(c.type);
        const double born = world.Time().Time();
        // Two periods and a little more hold two shots and not a third. For an Arty that is 12.1
        // seconds, with shots at 6 and 12.
        const std::vector<bool> sign = SignFrames(enemy, 2.0 * c.period + 0.1);
        ASSERT_EQ(shots.size(), 2u);
        EXPECT_NEAR(shots[0].at - born, c.period, 0.05);
        EXPECT_NEAR(shots[1].at - shots[0].at, c.period, 0.05);
        EXPECT_EQ(shots[0].isElite, c.isElite);
        // The sign shows only in the last `warning` seconds before each shot.
        int shown = 0;
        for (std::size_t frame = 0; frame < sign.size(); ++frame) {
            if (!sign[frame]) {
                continue;
            }
            ++shown;
            const double at = born + 0.02 * static_cast<double>(frame + 1);
            // Before the first shot the time is measured to that one, afterwards to the second. A
            // sign left up after the first shot would thus count as almost 6 seconds early for an
            // Arty, against the 2.53 allowed.
            const double untilShot = (at < shots[0].at ? shots[0].at : shots[1].at) - at;
            EXPECT_LE(untilShot, c.warning + 0.03) << "frame " << frame;
        }
        // The loop above limits when the sign may show, and this sum makes sure it shows for the
        // whole warning. For an Arty, 250 frames over two cycles make 5 seconds.
        EXPECT_NEAR(shown * 0.02, 2.0 * c.warning, 0.1);
        if (c.trigger != nullptr) {
            EXPECT_EQ(enemy.GetComponentInChildren<engine::Animator>()->TriggerCount(c.trigger), 2);
        }
        if (c.type == EnemyType::ElitePoliceman) {
            EXPECT_EQ(shots[0].rotation, engine::Quaternion::Identity());
        }
        // Off before the next case, or it would go on firing into that case's list of shots.
        enemy.GetGameObject().SetActive(false);
    }
}

TEST_F(ShooterEnemy, ASwitchedOffShooterHidesItsSignAndItsNextLifeStartsAFullCycle) {
    StartRunWithHero({3.0f, 0.0f});
    EnemyController& craig = Shooter(EnemyType::Craig);
    StepFor(4.0);
    ASSERT_TRUE(Sign(craig).ActiveSelf());
    craig.GetGameObject().SetActive(false);
    EXPECT_FALSE(Sign(craig).ActiveSelf());
    // 7 seconds after the spawn, past the 6 at which the interrupted cycle would have fired.
    StepFor(3.0);
    EXPECT_TRUE(shots.empty());

    craig.GetGameObject().SetActive(true);
    craig.AttachedEnemyDamageable()->SetInformation(nullptr, false);
    craig.InitializeEnemy(nullptr);
    // The new cycle is timed from here. Had the 4 seconds of the former life counted, the shot
    // would come after 2 more and the list would not be empty at 5.9.
    const double reborn = world.Time().Time();
    StepFor(5.9);
    EXPECT_TRUE(shots.empty());
    StepFor(0.2);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots[0].at - reborn, 6.0, 0.05);
}

} // namespace
