// The ordinary shooters' projectiles: what releases them and that one flight is released once,
// their flight through the pool (reuse from rest, the elite pools with their own tuning), the
// policeman's spin, and the data file's checks.

#include "enemies/ProjectileTestWorld.h"
#include "enemies/projectiles/ArtyProjectileController.h"
#include "enemies/projectiles/CraigProjectileController.h"
#include "enemies/projectiles/JellybeanProjectileController.h"
#include "enemies/projectiles/PolicemanProjectileController.h"

#include "core/events/ListenerToken.h"
#include "core/utilities/EnumExtensions.h"
#include "engine/persist/JsonValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

using namespace vexium;
using enemy_test::ProjectileTestWorld;

namespace {

// Tests reach a projectile in one of two ways. Loose makes one that no pool listens to, so the
// releases counter shows exactly what the projectile itself raises, while raising a shoot event
// sends the shot through the base world's pools, where idle and spawned counts can be checked.
class EnemyProjectileTest : public ProjectileTestWorld {
protected:
    // A projectile of the kind made from its template outside the pool, at the origin, with a
    // listener that counts its releases and never leaves.
    EnemyProjectileBase& Loose(EnemyProjectileType type) {
        const engine::Prefab* const prefab = templates.Find(type);
        EXPECT_NE(prefab, nullptr);
        engine::GameObject& made =
            world.Instantiate(*prefab, engine::Vector3{}, engine::Quaternion::Identity());
        EnemyProjectileBase& projectile = *made.GetComponent<EnemyProjectileBase>();
        // The counter and token are shared by every loose projectile of a test, so loops set
        // releases back to 0 for each case. As the listener does not switch the projectile off, it
        // is still there after its first release for a second ending to act on.
        projectile.OnRelease.AddListener(token,
                                         [this](EnemyProjectileBase&, EnemyProjectileBase&) { ++releases; });
        return projectile;
    }
    // Stands in for the hit on the hero by calling HadCollision through the concrete type, found
    // by trying each cast in turn. A kind without a branch here does nothing at all, and its tests
    // would then see too few releases, so extend this chain together with kOrdinaryKinds.
    static void HadCollision(EnemyProjectileBase& projectile) {
        if (auto* const arty = dynamic_cast<ArtyProjectileController*>(&projectile)) {
            arty->HadCollision();
        } else if (auto* const craig = dynamic_cast<CraigProjectileController*>(&projectile)) {
            craig->HadCollision();
        } else if (auto* const policeman = dynamic_cast<PolicemanProjectileController*>(&projectile)) {
            policeman->HadCollision();
        } else if (auto* const jellybean = dynamic_cast<JellybeanProjectileController*>(&projectile)) {
            jellybean->HadCollision();
        }
    }
    static engine::Vector2 Velocity(const EnemyProjectileBase& projectile) {
        return projectile.GetGameObject().GetComponent<engine::Rigidbody2D>()->Velocity();
    }

    // Built from the base class's projectileAssets, which is ready by then because base members
    // are constructed before these.
    const EnemyProjectileTemplates::Templates templates = EnemyProjectileTemplates::Make(projectileAssets);
    ListenerToken token;
    int releases = 0;
};

// The elite kinds are left out here; their pools and tuning have a test of their own below.
constexpr EnemyProjectileType kOrdinaryKinds[] = {EnemyProjectileType::Arty, EnemyProjectileType::Craig,
                                                  EnemyProjectileType::Policeman,
                                                  EnemyProjectileType::Jellybean};

TEST_F(EnemyProjectileTest, BordersAndObstaclesStopEveryKindAndOtherContactsDoNot) {
    const struct {
        const char* tag;
        int releases;
    } cases[] = {
        {"LevelBorders", 1}, {"Obstacle", 1},     {"Enemy", 0},
        {"Puddle", 0},       {"SoftObstacle", 0}, {"Untagged", 0},
    };
    for (const EnemyProjectileType kind : kOrdinaryKinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(EnumExtensions::NameOf(kind) + " touching " + c.tag);
            releases = 0;
            EnemyProjectileBase& projectile = Loose(kind);
            // The block lies over the origin, where Loose puts the projectile, so a single step is
            // enough for the contact to be reported without any flight.
            engine::GameObject& block = Block(c.tag, 0.0f, 0.0f, 1.0f, 1.0f);
            Step();
            EXPECT_EQ(releases, c.releases);
            // Both objects go before the next case, since the next projectile appears at the same
            // origin and would touch a block left behind. The step lets the world carry on without
            // them, and the counter is reset only after it.
            world.Destroy(block);
            world.Destroy(projectile.GetGameObject());
            Step();
        }
    }
}

TEST_F(EnemyProjectileTest, OneFlightIsReleasedOnceHoweverManyWaysEndItAndTheNextFlightAgain) {
    // Each entry gives one flight two reasons to end, and the count must still be 1. The order
    // inside an entry matters: the first reason releases the projectile and the second has to find
    // it already released.
    const struct {
        const char* name;
        std::function<void(EnemyProjectileTest&, EnemyProjectileBase&)> end;
    } ends[] = {
        {"the hero, then the switch-off",
         [](EnemyProjectileTest&, EnemyProjectileBase& p) {
             // The hit releases the projectile but leaves it switched on, as no pool is listening,
             // so the next line is a real switch-off and a second reason to release.
             HadCollision(p);
             p.GetGameObject().SetActive(false);
         }},
        {"the hero and a wall in one step",
         [](EnemyProjectileTest& test, EnemyProjectileBase& p) {
             // The wall is placed first, but its contact is only noticed when the step runs, so
             // the hero's hit still comes before it.
             test.Block("LevelBorders", 0.0f, 0.0f, 1.0f, 1.0f);
             HadCollision(p);
             test.Step();
         }},
        {"the run's end, then the hero",
         [](EnemyProjectileTest&, EnemyProjectileBase& p) {
             p.ReturnProjectileToPool();
             HadCollision(p);
         }},
    };
    for (const EnemyProjectileType kind : kOrdinaryKinds) {
        for (const auto& e : ends) {
            SCOPED_TRACE(EnumExtensions::NameOf(kind) + ": " + e.name);
            releases = 0;
            EnemyProjectileBase& projectile = Loose(kind);
            e.end(*this, projectile);
            // The count shows what listeners heard, and Released shows what the projectile
            // remembers about its own flight; both have to agree.
            EXPECT_EQ(releases, 1);
            EXPECT_TRUE(projectile.Released());

            // Switched on again, as its pool hands it out: a new flight that releases again.
            projectile.GetGameObject().SetActive(false);
            // The first ending has already switched the object off, but the other two have not, so
            // the switch-off before this line gives every case the same change from off to on.
            projectile.GetGameObject().SetActive(true);
            EXPECT_FALSE(projectile.Released());
            HadCollision(projectile);
            // The counter is not reset between the flights: one release from the first and one
            // from the second make 2.
            EXPECT_EQ(releases, 2);
            world.Destroy(projectile.GetGameObject());
            // Only the ending with a wall leaves one behind; for the others the search finds
            // nothing. A wall that stayed would stop the next projectile at the origin.
            for (engine::GameObject* const wall : world.FindGameObjectsWithTag("LevelBorders")) {
                world.Destroy(*wall);
            }
            Step();
        }
    }
}

TEST_F(EnemyProjectileTest, AJellybeanShotStoppedByABorderGoesBackAndTheNextShotReusesItFromRest) {
    Block("LevelBorders", 3.0f, 0.0f, 0.5f, 10.0f);
    shoot.jellybeanShoot->RaiseEvent({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, engine::Quaternion::Identity());
    std::vector<JellybeanProjectileController*> flying = Flying<JellybeanProjectileController>();
    // A fatal check, because the next line indexes the list.
    ASSERT_EQ(flying.size(), 1u);
    JellybeanProjectileController* const first = flying[0];
    const float speed = projectileAssets.jellybean->projectileSpeed;
    Step();
    EXPECT_NEAR(Velocity(*first).x, speed, 1e-3f);

    // Time to cover the 3 units to the border's centre plus 0.2 seconds to spare. At a speed of 6,
    // for example, that is 0.5 + 0.2 = 0.7 seconds.
    Seconds(3.0 / speed + 0.2);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    // The shot must have moved from the spawned side to the idle side; being switched off alone
    // would not prove that the pool has it back.
    EXPECT_EQ(pools->IdleCount(EnemyProjectileType::Jellybean), 1u);
    EXPECT_EQ(pools->SpawnedEnemyProjectileCount(), 0u);

    // Shot again the other way: the same projectile, at the new speed alone.
    shoot.jellybeanShoot->RaiseEvent({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, engine::Quaternion::Identity());
    flying = Flying<JellybeanProjectileController>();
    ASSERT_EQ(flying.size(), 1u);
    // The same address means the pool handed out its idle projectile instead of making another.
    EXPECT_EQ(flying[0], first);
    Step();
    EXPECT_NEAR(Velocity(*first).x, 0.0f, 1e-3f);
    EXPECT_NEAR(Velocity(*first).y, speed, 1e-3f);
}

TEST_F(EnemyProjectileTest, EliteShotsComeFromTheElitePoolsWithTheEliteTuning) {
    const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, 0.0f, -90.0f);
    // The last argument picks the elite pool. Each shot starts one unit above the previous one,
    // which keeps the four apart.
    shoot.artyShoot->RaiseEvent({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, facing, true);
    shoot.artyShoot->RaiseEvent({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, facing, false);
    shoot.craigShoot->RaiseEvent({0.0f, 2.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, facing, true);
    shoot.craigShoot->RaiseEvent({0.0f, 3.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, facing, false);
    const std::vector<ArtyProjectileController*> artys = Flying<ArtyProjectileController>();
    const std::vector<CraigProjectileController*> craigs = Flying<CraigProjectileController>();
    ASSERT_EQ(artys.size(), 2u);
    ASSERT_EQ(craigs.size(), 2u);
    // Index 0 is the elite shot because it was raised first, so these checks rely on Flying
    // listing the shots in the order they were fired.
    EXPECT_EQ(artys[0]->ProjectileType(), EnemyProjectileType::ArtyElite);
    EXPECT_EQ(artys[0]->artyProjectileStats, projectileAssets.artyElite);
    EXPECT_EQ(artys[1]->ProjectileType(), EnemyProjectileType::Arty);
    EXPECT_EQ(artys[1]->artyProjectileStats, projectileAssets.arty);
    EXPECT_EQ(craigs[0]->ProjectileType(), EnemyProjectileType::CraigElite);
    EXPECT_EQ(craigs[0]->CraigProjectileStats().damage, projectileAssets.craigElite->damage);
    EXPECT_EQ(craigs[1]->ProjectileType(), EnemyProjectileType::Craig);
    // The rotation given to the event must arrive unchanged on the projectile.
    EXPECT_EQ(craigs[1]->GetTransform().Rotation(), facing);
}

TEST_F(EnemyProjectileTest, APolicemanShotSpinsWhileItFliesStopsOnTheHeroAndStartsUnturnedWhenShotAgain) {
    shoot.policemanShoot->RaiseEvent({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    std::vector<PolicemanProjectileController*> flying = Flying<PolicemanProjectileController>();
    ASSERT_EQ(flying.size(), 1u);
    PolicemanProjectileController& shot = *flying[0];
    const float turn = projectileAssets.policeman.spinDuration;
    // spinDuration is the time of one full turn, so a quarter of it should give about 90 degrees.
    Seconds(turn / 4.0);
    EXPECT_TRUE(shot.IsSpinning());
    // Adding 360 before the remainder brings a negative angle into the range from 0 to 360: -270
    // becomes 90, and 90 becomes 450 and then 90 again. The tolerance of 8 degrees allows for time
    // advancing in steps.
    EXPECT_NEAR(std::fmod(shot.GetTransform().EulerAngles().z + 360.0f, 360.0f), 90.0f, 8.0f);
    // This brings the flight to one and a quarter turns, so a spin that ended after a single turn
    // would fail the next check.
    Seconds(turn);
    EXPECT_TRUE(shot.IsSpinning());

    shot.HadCollision();
    EXPECT_FALSE(shot.IsSpinning());
    EXPECT_FALSE(shot.GetGameObject().ActiveSelf());
    EXPECT_EQ(pools->IdleCount(EnemyProjectileType::Policeman), 1u);

    shoot.policemanShoot->RaiseEvent({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    flying = Flying<PolicemanProjectileController>();
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0], &shot);
    // Read before any step, so this is the angle the shot starts with. The last flight ended near
    // 90 degrees, which would still show here if reuse did not reset it.
    EXPECT_NEAR(shot.GetTransform().EulerAngles().z, 0.0f, 1e-3f);
}

TEST(EnemyProjectileAssetsFile, RefusesNegativeSpeedsAndDamageASlowBeyondAllAndAStillSpin) {
    const nlohmann::json sound = {
        {"Arty", {{"damage", 1}, {"speed", 1.0}}},
        {"ArtyElite", {{"damage", 1}, {"speed", 1.0}}},
        {"Craig", {{"damage", 1}, {"speed", 1.0}, {"duration", 1.0}, {"slowAmount", 30}}},
        {"CraigElite", {{"damage", 1}, {"speed", 1.0}, {"duration", 1.0}, {"slowAmount", 30}}},
        {"Jellybean", {{"shootInterval", 3.0}, {"projectileSpeed", 1.0}, {"projectileDamage", 1}}},
        {"Policeman", {{"damage", 1}, {"speed", 1.0}, {"spinDuration", 0.5}}},
    };
    // The unchanged data has to load first; otherwise a refusal below could come from something
    // other than the changed field.
    EXPECT_NO_THROW(EnemyProjectileAssets::FromJson(sound));
    // Each row breaks one rule: a negative speed or damage, a slow of 120 percent, a turn that
    // takes no time, and a damage of 1.5 where a whole number is needed.
    const struct {
        const char* kind;
        const char* field;
        nlohmann::json value;
    } cases[] = {
        {"Arty", "speed", -1.0},
        {"CraigElite", "damage", -3},
        {"Craig", "slowAmount", 120},
        {"Jellybean", "projectileSpeed", -0.5},
        {"Policeman", "spinDuration", 0.0},
        {"Policeman", "damage", 1.5},
    };
    for (const auto& c : cases) {
        // A fresh copy each time, so that exactly one field is wrong.
        nlohmann::json bad = sound;
        bad[c.kind][c.field] = c.value;
        SCOPED_TRACE(std::string(c.kind) + "." + c.field);
        try {
            EnemyProjectileAssets::FromJson(bad);
            // Reached only when nothing was thrown. It records the failure without ending the
            // test, so the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const engine::JsonFieldError& error) {
            // The message must name the field at fault. An exception of a type other than
            // JsonFieldError is not caught here and fails the test.
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

} // namespace
