// The killer drone: which enemy it shoots and how long the shot flies, its damage and how a new
// level reaches a drone in the air, where it faces, a shot whose target came back from its pool in
// flight, and a drone taken away with its shots out.

#include "powers/PowersRunWorld.h"

#include "engine/persist/JsonValue.h"
#include "engine/tween/TweenManager.h"
#include "powers/killerdrone/KillerDroneAttackController.h"
#include "powers/killerdrone/KillerDroneAugmentControl.h"
#include "powers/killerdrone/KillerDroneController.h"
#include "powers/killerdrone/KillerDroneMovementController.h"
#include "powers/killerdrone/KillerDroneProjectile.h"
#include "weapons/Weapon.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace vexium;

namespace {

// Checks the choice of a target and the reading of the config without a world, then follows a
// drone in a run. Armed sets the drone 10 from the hero with one shot a second, so a test can
// place an enemy relative to the drone and know when a shot leaves and when it lands. From there
// the tests move the clock in steps around those moments and read health, shots in flight, facing
// and pending calls.
TEST(KillerDroneTarget, TheNearestCandidateTheFirstFoundAmongEqualsAndNoneWithoutCandidates) {
    const engine::Vector2 drone{1.0f, 1.0f};
    struct Case {
        std::vector<engine::Vector2> candidates;
        std::optional<std::size_t> target;
    };
    // From (1, 1) the first list lies 5 and 3 away, so index 1 wins. In the second all three are 3
    // away and the first keeps its place, so a later candidate has to be strictly nearer to
    // replace it. An empty list gives no target.
    const std::vector<Case> cases = {
        {{{6.0f, 1.0f}, {1.0f, 4.0f}}, 1},
        {{{1.0f, 4.0f}, {4.0f, 1.0f}, {1.0f, -2.0f}}, 0},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KillerDroneAttackController::NearestTarget(c.candidates, drone), c.target)
            << c.candidates.size() << " candidates";
    }
}

TEST(KillerDroneData, AShotSpeedOfZeroIsRefused) {
    nlohmann::json json = {{"attackRadius", 4.0},
                           {"targetsCheckInterval", 0.6},
                           {"moveSpeed", 10.0},
                           {"spawnOffset", {-0.6, 0.55}},
                           {"onAttackChangeDirTime", 0.1},
                           {"killerDroneConfigUnits", {{{"damagePercent", 0.25}}}}};
    // The same data is read successfully first, so the refusal below can only come from the
    // changed speed.
    EXPECT_FLOAT_EQ(KillerDroneConfigSo::FromJson(json).SpawnOffset().y, 0.55f);
    // The flight time is distance over speed, and a speed of 0 gives none.
    json["moveSpeed"] = 0.0;
    EXPECT_THROW(KillerDroneConfigSo::FromJson(json), engine::JsonFieldError);
}

class KillerDroneRun : public powers_test::PowersRunWorld {
protected:
    // The hero's drone, 10 to the hero's right and out of its weapon's reach, shooting every second
    // within 6 for a tenth of a weapon of damage 55 at level 1 and a fifth at level 2.
    KillerDroneAugmentControl& Armed() {
        HeroController& hero = HeroWith(AugmentType::KillerDrone);
        hero.WeaponsContainer().Item(0)->ChangeWeaponData(55, false, 0);
        KillerDroneAugmentControl& control =
            Spawned<KillerDroneAugmentControl>(hero, AugmentType::KillerDrone);
        KillerDroneConfigSo::Settings settings;
        settings.attackRadius = 6.0f;
        settings.targetsCheckInterval = 1.0f;
        settings.spawnOffset = {10.0f, 0.0f, 0.0f};
        // The config comes first, then the level that picks its first unit, then the activation
        // that builds a drone from both. In another order the new drone would not start with these
        // settings.
        control.SetKillerDroneConfig(std::make_shared<const KillerDroneConfigSo>(
            settings, std::vector<KillerDroneConfigUnit>{{0.1f}, {0.2f}}));
        control.UpdateAugment(1, false);
        // A new drone of these settings in place of the one the run started with.
        control.ActivateAugment();
        Advance(0.02);
        return control;
    }
    static int Health(const EnemyDamageable& enemy) { return enemy.HP().Value(); }
};

TEST_F(KillerDroneRun, ShootsTheNearestEnemyForTruncatedDamageAfterAFlightOfDistanceOverSpeed) {
    KillerDroneAugmentControl& control = Armed();
    EXPECT_EQ(World().FindObjectsOfType<KillerDroneController>().size(), 1u)
        << "the new drone replaced the old";
    KillerDroneController* const drone = control.Drone();
    ASSERT_NE(drone, nullptr);
    EXPECT_EQ(control.DamageAmount(), 5) << "55 x 0.1 truncated";
    EXPECT_EQ(drone->DroneAttackController()->DamageAmount(), 5);
    // Enemies are placed from the drone's own position, so their distance to it is exact: 3 and 5,
    // both within the attack radius of 6.
    const engine::Vector2 at = drone->GetTransform().Position().XY();
    EnemyDamageable& near = SpawnEnemy(at + engine::Vector2{3.0f, 0.0f}, 0);
    EnemyDamageable& far = SpawnEnemy(at + engine::Vector2{0.0f, 5.0f}, 0);
    const int full = Health(near);

    // The first shot one interval after the drone came, then 0.3 s in the air.
    Advance(1.0);
    EXPECT_EQ(drone->DroneAttackController()->ProjectilesInFlight(), 1u);
    // The flight of 3 takes 0.3 s, so after 0.24 s the shot has not landed, and the next 0.06 s
    // bring it in.
    Advance(0.24);
    EXPECT_EQ(Health(near), full) << "still in flight";
    Advance(0.06);
    EXPECT_EQ(Health(near), full - 5);
    // The second enemy is in reach too, but a shot strikes only its one target.
    EXPECT_EQ(Health(far), full);

    // 55 x 0.2 is 11. The drone is not replaced here; the running one takes the new damage.
    control.UpdateAugment(2, false);
    EXPECT_EQ(drone->DroneAttackController()->DamageAmount(), 11)
        << "the new level reaches the drone in the air";
    Advance(1.1);
    // 5 from the first shot and 11 from the second make 16.
    EXPECT_EQ(Health(near), full - 16);
    Advance(1.0);
    EXPECT_EQ(drone->DroneAttackController()->ProjectilesInFlight(), 1u)
        << "each shot went back after its hit";
}

TEST_F(KillerDroneRun, FacesItsTargetForAMomentAfterAShotThenWhereTheHeroWalks) {
    KillerDroneAugmentControl& control = Armed();
    KillerDroneMovementController& movement = *control.Drone()->DroneMovementController();
    SpawnEnemy(control.Drone()->GetTransform().Position().XY() + engine::Vector2{3.0f, 0.0f}, 0);
    // A drone whose hero stands still faces left, so turning right below can only come from the
    // shot.
    EXPECT_FALSE(movement.FacesRight()) << "the hero stands";
    Advance(1.0);
    EXPECT_TRUE(movement.MovementBlocked());
    EXPECT_TRUE(movement.FacesRight()) << "turned to the enemy on its right";
    // The turn ends within 0.14 s, while the shot still needs 0.3 s to land, so facing does not
    // wait for the hit.
    Advance(0.14);
    EXPECT_FALSE(movement.MovementBlocked());
    EXPECT_FALSE(movement.FacesRight()) << "back to the standing hero";
}

TEST_F(KillerDroneRun, MirroredOnlyWhileTheHeroWalksRight) {
    KillerDroneMovementController& movement = *Armed().Drone()->DroneMovementController();
    struct Case {
        engine::Vector2 stick;
        bool facesRight;
    };
    // Only the sideways part of the stick counts: straight up and straight down leave the drone
    // facing left, while a diagonal to the right mirrors it. No enemy is spawned here, so no shot
    // turns the drone.
    for (const Case c : {Case{{1.0f, 0.0f}, true}, Case{{-1.0f, 0.0f}, false}, Case{{0.0f, 1.0f}, false},
                         Case{{0.7f, -0.7f}, true}, Case{{0.0f, -1.0f}, false}}) {
        Play({Stick(0.0, c.stick)});
        Advance(0.1);
        EXPECT_EQ(movement.FacesRight(), c.facesRight) << c.stick.x << ", " << c.stick.y;
    }
}

TEST_F(KillerDroneRun, AShotWhoseTargetCameBackFromItsPoolInFlightDealsNoDamage) {
    KillerDroneAugmentControl& control = Armed();
    EnemyDamageable& target =
        SpawnEnemy(control.Drone()->GetTransform().Position().XY() + engine::Vector2{3.0f, 0.0f}, 0);
    const int full = Health(target);
    Advance(1.0);
    ASSERT_EQ(control.Drone()->DroneAttackController()->ProjectilesInFlight(), 1u);
    // Back to its pool and out again: a new life at the same place.
    target.GetGameObject().SetActive(false);
    // The object, its place and its health are the same as before, so the shot has to recognize
    // the new life by something other than these.
    target.GetGameObject().SetActive(true);
    // Longer than the 0.3 s flight, so the shot has arrived, and too short for the next shot to
    // leave and blur the result.
    Advance(0.4);
    EXPECT_EQ(Health(target), full);
}

TEST_F(KillerDroneRun, DeactivatingTakesTheDroneItsShotsAndItsPendingTurnAwayAtOnce) {
    KillerDroneAugmentControl& control = Armed();
    KillerDroneAttackController& attack = *control.Drone()->DroneAttackController();
    EnemyDamageable& target =
        SpawnEnemy(control.Drone()->GetTransform().Position().XY() + engine::Vector2{3.0f, 0.0f}, 0);
    const int full = Health(target);
    Advance(1.0);
    ASSERT_EQ(attack.ProjectilesInFlight(), 1u);
    // Makes sure there is a pending turn for the deactivation to cancel; without one the check
    // below would prove nothing.
    ASSERT_TRUE(attack.TurnBackPending());
    const std::size_t tweens = World().Tweens().ActiveTweens();

    control.DeactivateAugment();
    // Read before time moves on: attack refers into the drone, which is gone after the next
    // Advance, and must not be used from then on.
    EXPECT_FALSE(attack.TurnBackPending()) << "the real-time call is cancelled with the drone";
    EXPECT_LT(World().Tweens().ActiveTweens(), tweens);
    Advance(0.5);
    EXPECT_EQ(control.Drone(), nullptr);
    EXPECT_TRUE(World().FindObjectsOfType<KillerDroneController>(true).empty());
    EXPECT_TRUE(World().FindObjectsOfType<KillerDroneProjectile>(true).empty());
    // The 0.5 s are more than the flight needed, so the shot was taken away and did not land.
    EXPECT_EQ(Health(target), full);
}

} // namespace
