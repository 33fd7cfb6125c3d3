// Resistance with the hero of a run: the zone placed at a free spot of the location, the one move a
// hero's entry starts however often it comes back in, what else entering does not start, the spot
// search that gives up after its tries, and the moves and the zone a deactivation and a destruction
// take away.

#include "hero/HeroTestWorld.h"

#include "core/physics/GamePhysicsLayers.h"
#include "enemies/shared/LocationController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "flow/run/RunContext.h"
#include "powers/resistance/ResistanceFatalityConfigSo.h"
#include "powers/resistance/ResistanceFatalityControl.h"
#include "powers/resistance/ResistanceFatalityTemplate.h"
#include "powers/resistance/ResistanceFatalityZoneSpawner.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexium;

namespace {

// Fixture with a walled location handed to the run, in which the fatality looks for a spot for its
// zone. Walk puts the hero in or out of the zone, and time must then pass for the physics to
// report the entry.
class Resistance : public hero_test::HeroTestWorld {
protected:
    // A square location of half-side 8 round the origin, walled on the obstacle layer.
    Resistance() {
        engine::GameObject& place = World().CreateGameObject("Location");
        std::vector<engine::Ref<engine::Collider2D>> walls;
        const engine::Vector2 sides[] = {{0.0f, 8.0f}, {0.0f, -8.0f}, {8.0f, 0.0f}, {-8.0f, 0.0f}};
        for (const engine::Vector2 side : sides) {
            // The walls above and below lie flat, 16 by 0.5, and the two at the sides stand
            // upright. Centred on the 8 line, their inner faces are at 7.75.
            walls.emplace_back(
                Wall(side, side.x == 0.0f ? engine::Vector2{16.0f, 0.5f} : engine::Vector2{0.5f, 16.0f}));
        }
        LocationController& location = place.AddComponent<LocationController>();
        // The walls go in before InitializeLocation, which needs them to work out the location's
        // bounds.
        location.SetBoundsColliders(std::move(walls));
        location.InitializeLocation();
        GameManager::I()->Run()->location = location;
    }
    engine::Collider2D& Wall(engine::Vector2 at, engine::Vector2 size) {
        engine::GameObject& wall = World().CreateGameObject("Wall");
        wall.SetLayer(GamePhysicsLayers::Obstacle);
        wall.GetTransform().SetPosition({at.x, at.y, 0.0f});
        return wall.AddComponent<engine::BoxCollider2D>(size);
    }
    static ResistanceFatalityConfigSo::Values Tuning() {
        ResistanceFatalityConfigSo::Values values;
        // The mask must name the layer that Wall uses; otherwise the spot search would not see the
        // obstacles at all.
        values.checkLayerMask = engine::LayerMask::Layer(GamePhysicsLayers::Obstacle);
        return values;
    }
    ResistanceFatalityControl& Fatality(HeroController& hero,
                                        ResistanceFatalityConfigSo::Values values = Tuning()) {
        engine::GameObject& object = World().Instantiate(
            ResistanceFatalityTemplate(std::make_shared<const ResistanceFatalityConfigSo>(values)),
            &hero.GetTransform());
        ResistanceFatalityControl& control = *object.GetComponent<ResistanceFatalityControl>();
        control.InitializeAugment();
        control.ActivateAugment();
        return control;
    }
    static ResistanceFatalityZoneSpawner& Spawner(ResistanceFatalityControl& control) {
        return *control.GetComponent<ResistanceFatalityZoneSpawner>();
    }
    static engine::Vector2 ZoneAt(ResistanceFatalityControl& control) {
        // Valid also while the zone is hidden, since the object exists from the fatality's start;
        // the tests use this to see that a hidden zone has not moved yet.
        return Spawner(control).Zone()->GetTransform().Position().XY();
    }
    static void Walk(HeroController& hero, engine::Vector2 to) {
        // The body is moved rather than the transform, and in one jump, so the hero touches
        // nothing on the way.
        hero.GetComponent<engine::Rigidbody2D>()->SetPosition(to);
    }
};

TEST_F(Resistance, TheHerosEntryMovesTheZoneOnceAfterItsWaitHoweverOftenTheHeroComesBackIn) {
    HeroController& hero = CreateHero();
    // This point is outside the location, so the zone cannot appear on top of the hero and start a
    // move before the test wants one.
    Walk(hero, {20.0f, 20.0f});
    ResistanceFatalityControl& resistance = Fatality(hero);
    EXPECT_FALSE(Spawner(resistance).Zone()->ActiveSelf()) << "hidden until its first place";
    Advance(0.14);
    ASSERT_TRUE(Spawner(resistance).ZoneActive());
    const engine::Vector2 first = ZoneAt(resistance);
    EXPECT_LE(std::abs(first.x), 8.0f);
    EXPECT_LE(std::abs(first.y), 8.0f);

    // The clock of the wait starts with this entry. The hero leaves after 0.1 s and is back at 1.1
    // s; if coming back restarted the wait, the zone would still stand at 3.2 s, where it is found
    // gone.
    Walk(hero, first);
    Advance(0.1);
    EXPECT_TRUE(resistance.SafeZoneChangeProcess());
    Walk(hero, {20.0f, 20.0f});
    Advance(1.0);
    Walk(hero, first);
    Advance(1.9);
    EXPECT_TRUE(Spawner(resistance).ZoneActive()) << "3 s after the entry the zone still stands";
    Advance(0.2);
    EXPECT_FALSE(Spawner(resistance).ZoneActive()) << "its exit began 3.1 s after the entry";
    // Leaving and moving are separate steps: the zone is switched off first and gets its new place
    // later.
    EXPECT_EQ(ZoneAt(resistance), first);
    // The hero steps out before the zone returns, so that the new spot cannot count an entry of
    // its own.
    Walk(hero, {20.0f, 20.0f});
    Advance(0.6);
    EXPECT_TRUE(Spawner(resistance).ZoneActive());
    EXPECT_NE(ZoneAt(resistance), first) << "back at another spot";
    EXPECT_FALSE(resistance.SafeZoneChangeProcess());
    const engine::Vector2 second = ZoneAt(resistance);
    // Longer than a full wait and return, so a second move queued by the re-entry would have shown
    // by now.
    Advance(5.0);
    EXPECT_EQ(ZoneAt(resistance), second) << "one move for the re-entries of the first wait";
}

TEST_F(Resistance, OnlyTheHeroMovesTheZone) {
    HeroController& hero = CreateHero();
    Walk(hero, {20.0f, 20.0f});
    ResistanceFatalityControl& resistance = Fatality(hero);
    Advance(0.14);
    const engine::Vector2 at = ZoneAt(resistance);
    SpawnEnemy(at, 0);
    // Past the 3.1 s after which a hero's entry would have moved the zone, with the hero himself
    // kept far outside.
    Advance(4.0);
    EXPECT_FALSE(resistance.SafeZoneChangeProcess());
    EXPECT_EQ(ZoneAt(resistance), at);
}

TEST_F(Resistance, AfterItsLastTryTheSpotSearchGivesUpAndTheZoneStandsAtTheOrigin) {
    // The block reaches 8.5 from the origin on each side and so covers the whole location: each
    // spot tried is taken.
    Wall({0.0f, 0.0f}, {17.0f, 17.0f});
    HeroController& hero = CreateHero();
    Walk(hero, {20.0f, 20.0f});
    // Starts as true, so the false expected below must have been written by the search.
    bool found = true;
    const engine::Vector2 spot = ResistanceFatalityZoneSpawner::GetZoneSpawnPosition(
        World(), GameManager::I()->Run()->location->LocationBounds(), 0.85f,
        engine::LayerMask::Layer(GamePhysicsLayers::Obstacle), 200, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(spot, (engine::Vector2{0.0f, 0.0f}));

    // The same failure through the fatality itself: it is logged, and the zone is still shown, at
    // the origin the search returned.
    ResistanceFatalityControl& resistance = Fatality(hero);
    Advance(0.14);
    EXPECT_TRUE(log.Contains("resistance zone spawn pos not found!"));
    EXPECT_EQ(ZoneAt(resistance), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_TRUE(Spawner(resistance).ZoneActive());
}

TEST_F(Resistance, ADeactivationCancelsAWaitingMoveAndTheZoneGoesWithTheFatality) {
    HeroController& hero = CreateHero();
    Walk(hero, {20.0f, 20.0f});
    ResistanceFatalityControl& resistance = Fatality(hero);
    Advance(0.14);
    const engine::Vector2 at = ZoneAt(resistance);
    Walk(hero, at);
    Advance(0.1);
    ASSERT_TRUE(resistance.SafeZoneChangeProcess());
    // Called 0.1 s into the wait, so a move is pending. The 5 s that follow would be enough for it
    // to happen.
    resistance.DeactivateAugment();
    Advance(5.0);
    EXPECT_EQ(ZoneAt(resistance), at) << "the move waiting at deactivation never came";
    EXPECT_FALSE(resistance.SafeZoneChangeProcess());

    // The reference is taken now because the control is gone after the destruction, and it reads
    // null once the zone is destroyed.
    const engine::Ref<engine::GameObject> zone(Spawner(resistance).Zone());
    // Having no parent, the zone is not destroyed along with the hero's children, so the fatality
    // has to remove it itself when it goes.
    EXPECT_EQ(zone->GetTransform().Parent(), nullptr) << "the zone stays where it is put, not with the hero";
    World().Destroy(resistance.GetGameObject());
    // One frame, so that the destruction has taken effect before the reference is read.
    Advance(0.02);
    EXPECT_EQ(zone.Get(), nullptr);
}

} // namespace
