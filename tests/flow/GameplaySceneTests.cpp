// What the gameplay scene puts into its locations beyond their layout: a hero bullet that strikes a
// solid obstacle makes it flash; walls and the obstacles bullets fly over have no flash.

#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "enemies/shared/LocationController.h"
#include "enemies/shared/LocationLayout.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/RunTestSupport.h"
#include "hero/SlowPlayer.h"
#include "hud/BlinkOnHit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>

#include <string>

using namespace vexium;
using run_test::RunSession;

namespace {

// Boots a session on a temporary save folder and inspects the objects the scene built for its
// locations. One test starts a run, compares every collider's tag with whether it carries a flash,
// then lays a bullet over an obstacle and steps the world to watch its sprite. The other starts no
// run: it pairs the slow zones in the layout data with scene objects by name and index. In both,
// the folder is declared before the session and so outlives it.
TEST(GameplayScene, ABulletStrikingASolidObstacleMakesItFlashAndNothingElseOfTheLocationFlashes) {
    const save_test::TempFolder folder;
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    RunSession run(folder.Path());
    ASSERT_TRUE(run.Booted());
    run.StartRun();
    engine::GameObject& location = run.Manager().ActiveLocation()->GetGameObject();

    BlinkOnHit* struck = nullptr;
    int flashing = 0;
    for (engine::Collider2D* const collider : location.GetComponentsInChildren<engine::Collider2D>(true)) {
        const bool solid = collider->CompareTag(ColliderTags::Obstacle);
        EXPECT_EQ(collider->GetComponent<BlinkOnHit>() != nullptr, solid) << collider->GetGameObject().Name();
        if (solid) {
            ++flashing;
            // Keeps the first solid obstacle as the target; later ones are only counted.
            struck = struck != nullptr ? struck : collider->GetComponent<BlinkOnHit>();
        }
    }
    // With no solid obstacle the loop above could pass without having seen a flash, and there
    // would be nothing to shoot.
    ASSERT_GT(flashing, 0);

    engine::GameObject& bullet = run.World().CreateGameObject("Bullet");
    bullet.SetTag(std::string(ColliderTags::Projectile));
    bullet.SetLayer(GamePhysicsLayers::Projectile);
    // As the weapons' bullets are: a body of their own that gravity leaves alone, a trigger round it.
    bullet.AddComponent<engine::Rigidbody2D>().SetGravityScale(0.0f);
    bullet.AddComponent<engine::CircleCollider2D>(0.2f).SetIsTrigger(true);
    // The bullet is given no speed: it starts on the obstacle's own position, so the two overlap
    // from the first step.
    bullet.GetTransform().SetPosition(struck->GetTransform().Position());
    const engine::SpriteRenderer* const look =
        struck->GetGameObject().GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(look, nullptr);
    // Keeps the peak over ten frames, about 0.17 seconds, because a flash may already have faded
    // by the last one.
    float brightest = 0.0f;
    for (int frame = 0; frame < 10; ++frame) {
        run.World().Step(1.0 / 60.0);
        brightest = std::max(brightest, look->GetMaterialFloat(BlinkOnHit::IntensityProperty));
    }
    EXPECT_GT(brightest, 0.0f) << "the obstacle's look whitens";
}

TEST(GameplayScene, EverySlowZoneOfALocationSlowsTheHeroByItsShare) {
    const save_test::TempFolder folder;
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    RunSession run(folder.Path());
    ASSERT_TRUE(run.Booted());
    // Read from the same assets the world uses, so the expected factors follow the data and need
    // no change here when a zone is retuned.
    const std::optional<LocationLayouts> layouts = LocationLayouts::Load(run.World().Assets());
    ASSERT_TRUE(layouts.has_value());
    const engine::GameObject* const locations = run.World().Find("Locations");
    ASSERT_NE(locations, nullptr);
    int zones = 0;
    for (const LocationLayout& layout : layouts->locations) {
        const engine::Transform* const location = locations->GetTransform().Find(layout.name);
        ASSERT_NE(location, nullptr) << layout.name;
        for (std::size_t i = 0; i < layout.slowZones.size(); ++i) {
            SCOPED_TRACE(layout.name + " zone " + std::to_string(i));
            // Zones are found by position in the layout's list: the first is "SlowZones/SlowZone
            // 0" under its location.
            const engine::Transform* const zone = location->Find("SlowZones/SlowZone " + std::to_string(i));
            ASSERT_NE(zone, nullptr);
            const SlowPlayer* const slow = zone->GetGameObject().GetComponent<SlowPlayer>();
            ASSERT_NE(slow, nullptr);
            EXPECT_FLOAT_EQ(slow->CurrentZoneSlowFactor(), layout.slowZones[i].slowFactor);
            ++zones;
        }
    }
    // Without this, layouts that hold no slow zones would pass with nothing compared.
    EXPECT_GT(zones, 0);
}

} // namespace
