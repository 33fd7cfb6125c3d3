// What makes hits felt: impacts where shots land, the white flash of a struck sprite, the vibration,
// the low-health warning and the camera shake.

#include "HudTestSupport.h"
#include "core/events/HeroLowHPEvent.h"
#include "core/events/PubSubService.h"
#include "data/hub/DataController.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/persist/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/BlinkOnHit.h"
#include "hud/CameraShake.h"
#include "hud/CameraShakeConfig.h"
#include "hud/HeroLowHP.h"
#include "hud/HitImpact.h"
#include "hud/ProjectileHitSpawnSystem.h"

#include <filesystem>
#include <fstream>
#include <vector>

using namespace vexium;

namespace {

// Raises hits, damage and shake requests on the channels the game uses and looks at what appears
// in the world. The hit effects are pooled, so the tests tell a shown impact from an idle one and
// check the pool's counts as well.
class HitFeedbackTest : public hud_test::HudTest {
protected:
    ProjectileHitSpawnSystem& Hits() { return *World().FindObjectOfType<ProjectileHitSpawnSystem>(true); }
    std::vector<HitImpact*> ShownImpacts() {
        std::vector<HitImpact*> shown;
        // The search returns idle pooled impacts too, so the active ones are picked out here. The
        // pointers belong to the world and hold only as long as their objects do.
        for (HitImpact* const impact : World().FindObjectsOfType<HitImpact>(true)) {
            if (impact->GetGameObject().ActiveInHierarchy()) {
                shown.push_back(impact);
            }
        }
        return shown;
    }
};

TEST_F(HitFeedbackTest, AnImpactShowsAtEachHitForHalfASecondOfGameTimeAndIsReused) {
    StartRun();
    Assets().weaponChannels.enemyHit->RaiseEvent({1.0f, 2.0f});
    Assets().weaponChannels.enemyHit->RaiseEvent({-1.0f, 0.5f});
    std::vector<HitImpact*> shown = ShownImpacts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->GetTransform().Position(), engine::Vector3(1.0f, 2.0f, 0.0f));
    TimeController::I()->ChangeScreenTime(true);
    // Twice an impact's lifetime passes in real time with game time stopped, and both impacts must
    // still be there. The later 0.52 s is the half second plus about one frame.
    Advance(1.0);
    EXPECT_EQ(ShownImpacts().size(), 2u) << "game time";
    TimeController::I()->ChangeScreenTime(false);
    Advance(0.52);
    EXPECT_TRUE(ShownImpacts().empty());
    // Both impacts are counted as idle, so they went back to the pool instead of being destroyed.
    // The next hit must leave the total at 2; a newly built impact would make it 3.
    EXPECT_EQ(Hits().CountInactive(), 2u);

    Assets().weaponChannels.enemyHit->RaiseEvent({0.0f, 0.0f});
    EXPECT_EQ(Hits().CountAll(), 2u) << "an idle impact is reused";
}

TEST_F(HitFeedbackTest, AnImpactInFlightWhenTheRunEndsGoesBackAndWaitsForTheNextRun) {
    StartRun();
    Assets().weaponChannels.enemyHit->RaiseEvent({0.0f, 0.0f});
    Assets().weaponChannels.enemyHit->RaiseEvent({1.0f, 0.0f});
    // Outlasts both impacts, so the third hit takes one of the two idle ones. That leaves the mix
    // the test needs: one idle and one in flight.
    Advance(0.6);
    Assets().weaponChannels.enemyHit->RaiseEvent({0.5f, 0.5f});
    ASSERT_EQ(Hits().CountAll(), 2u);
    ASSERT_EQ(Hits().CountInactive(), 1u);
    Manager().ClearScene(true, false, false);
    World().Step(1.0 / 60.0);
    EXPECT_TRUE(ShownImpacts().empty());
    EXPECT_EQ(Hits().CountInactive(), 1u) << "the idle one was let go of, the one in flight came back";
    StartRun();
    // Takes the impact that came back at the end of the last run. The total stays at 1, where
    // building another would give 2.
    Assets().weaponChannels.enemyHit->RaiseEvent({0.0f, 0.0f});
    EXPECT_EQ(Hits().CountAll(), 1u);
}

TEST_F(HitFeedbackTest, DamageVibratesOnlyWhileVibrationIsSwitchedOn) {
    engine::Device& device = World().System<engine::Device>();
    // The flag is inverted: true means vibration is off. The same damage event is raised before
    // and after the switch, so the setting alone makes the difference, and the history must hold
    // exactly one vibration.
    ASSERT_TRUE(DataController::I()->VibrationStatus()) << "off for a new player";
    Assets().hapticEvent->RaisedEvent(0);
    EXPECT_TRUE(device.VibrationHistory().empty());
    DataController::I()->ChangeDeviceVibrationStatus();
    Assets().hapticEvent->RaisedEvent(0);
    EXPECT_EQ(device.VibrationHistory(), std::vector<int>({5}));
}

TEST_F(HitFeedbackTest, TheLowHealthWarningFadesInAndOutInGameTimeAndIgnoresRepeats) {
    StartRun();
    Advance(0.5);
    EXPECT_FALSE(Shown("LowHpImages"));
    PubSubService::Publish(HeroLowHPEvent(true));
    EXPECT_TRUE(Shown("LowHpImages"));
    // Lands in the middle of the fade, where the alpha is neither 0 nor 1. The bounds are wide on
    // purpose, so the test does not fix the exact length or curve; another 0.2 s must complete it.
    Advance(0.2);
    const float rising = Picture("LowHpTop").Alpha();
    EXPECT_GT(rising, 0.1f);
    EXPECT_LT(rising, 0.9f);
    // No frame is stepped before the alpha is read again, so a fade restarted by the repeat would
    // show at once as a lower value.
    PubSubService::Publish(HeroLowHPEvent(true));
    EXPECT_FLOAT_EQ(Picture("LowHpTop").Alpha(), rising) << "a repeat does not restart the fade";
    Advance(0.2);
    EXPECT_FLOAT_EQ(Picture("LowHpTop").Alpha(), 1.0f);

    PubSubService::Publish(HeroLowHPEvent(false));
    // The pictures must stay active while they fade out, and are switched off only once the alpha
    // has reached 0. Switching them off with the event would cut the fade short.
    EXPECT_TRUE(Shown("LowHpImages"));
    Advance(0.38);
    EXPECT_FALSE(Shown("LowHpImages"));
    EXPECT_FLOAT_EQ(Picture("LowHpTop").Alpha(), 0.0f);
}

TEST_F(HitFeedbackTest, ACameraShakeRequestShakesTheViewForItsDurationInGameTime) {
    StartRun();
    Advance(0.5);
    const engine::FollowCamera& camera = *World().Find("CameraRig")->GetComponent<engine::FollowCamera>();
    // Asks for 0.3 s of shaking with offsets of up to 0.25. The 12 frames below use 0.2 s of it,
    // so 0.1 s is left when time is stopped, and the final 0.2 s runs past the end.
    Assets().cameraShake->RaiseEvent({0.3f, 0.25f, 20.0f});
    float largest = 0.0f;
    for (int frame = 0; frame < 12; ++frame) {
        Advance(1.0 / 60.0);
        const engine::Vector2 offset = camera.ShakeOffset();
        // Keeps the largest offset over the frames, because a swinging offset can be close to zero
        // in any single one.
        largest = std::max(largest, std::max(std::fabs(offset.x), std::fabs(offset.y)));
        EXPECT_LE(std::fabs(offset.x), 0.25f);
    }
    EXPECT_GT(largest, 0.05f);
    TimeController::I()->ChangeScreenTime(true);
    Advance(1.0);
    EXPECT_TRUE(World().Find("CameraRig")->GetComponent<CameraShake>()->IsShaking())
        << "held while time stands";
    TimeController::I()->ChangeScreenTime(false);
    Advance(0.2);
    EXPECT_EQ(camera.ShakeOffset(), engine::Vector2(0.0f, 0.0f));
}

TEST_F(HitFeedbackTest, TheHerosHitShakeComesFromItsDataFileAndABrokenFileShakesNothing) {
    const CameraShakeConfig shipped =
        CameraShakeConfig::Load(World().Assets(), CameraShakeConfig::kHeroHitAssetPath);
    EXPECT_GT(shipped.Duration(), 0.0f);
    EXPECT_GT(shipped.Amplitude(), 0.0f);
    EXPECT_GT(shipped.Frequency(), 0.0f);

    // Keeps the expected complaint out of the test output and lets it be counted below.
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    const std::filesystem::path root = folder_.Path() / "broken-assets";
    std::filesystem::create_directories(root / "Data");
    // The frequency is left out. One missing value must void the whole shake: the duration of 0.2
    // is in the file, yet the loaded one is 0. The stream is a temporary, so the file is closed at
    // the end of this statement, before it is loaded.
    std::ofstream(root / "Data" / "HeroHitCameraShake.json") << R"({"duration": 0.2, "amplitude": 0.1})";
    const engine::Resources broken(root);
    const CameraShakeConfig none = CameraShakeConfig::Load(broken, CameraShakeConfig::kHeroHitAssetPath);
    EXPECT_EQ(none.Duration(), 0.0f) << "a shake of no time is ignored by the camera";
    EXPECT_EQ(none.Amplitude(), 0.0f);
    EXPECT_EQ(log.Count("Camera shake: "), 1u);
}

// A sprite struck by a hero bullet, on its own.
TEST(BlinkOnHit, TheFlashRisesByStepsToItsTopFallsBackToZeroAndANewHitStartsItAgain) {
    engine::World world;
    engine::GameObject& enemy = world.CreateGameObject("Enemy");
    // The sprite is on a child of the object that carries BlinkOnHit, so the flash has to reach a
    // renderer below its own object.
    engine::SpriteRenderer& body =
        world.CreateGameObject("Body", &enemy.GetTransform()).AddComponent<engine::SpriteRenderer>("Bluo");
    BlinkOnHit& blink = enemy.AddComponent<BlinkOnHit>();
    engine::GameObject& bullet = world.CreateGameObject("Bullet");
    // The tag is what marks a hero projectile here. The wall has the same kind of collider but not
    // this tag, and must not start a flash.
    bullet.SetTag("Projectile");
    engine::CircleCollider2D& bulletCollider = bullet.AddComponent<engine::CircleCollider2D>(0.1f);
    engine::GameObject& other = world.CreateGameObject("Wall");
    engine::CircleCollider2D& wall = other.AddComponent<engine::CircleCollider2D>(0.1f);
    world.Step(1.0 / 60.0);

    engine::ComponentEvents::TriggerEnter(blink, wall);
    EXPECT_FALSE(blink.IsBlinking()) << "only hero projectiles";

    const auto intensity = [&body] { return body.GetMaterialFloat(BlinkOnHit::IntensityProperty); };
    engine::ComponentEvents::TriggerEnter(blink, bulletCollider);
    // The first value is taken before any frame is stepped, since the hit itself already sets the
    // first step of 0.15.
    std::vector<float> frames{intensity()};
    // The limit of 30 ends the loop if the flash never does; the size check below then fails
    // instead of the test hanging.
    while (blink.IsBlinking() && frames.size() < 30) {
        world.Step(1.0 / 60.0);
        frames.push_back(intensity());
    }
    // Each frame adds 0.15 until the top: 0.75 + 0.15 would be 0.90 and is held at 0.85. From
    // there each frame takes 0.15 away, and 0.10 - 0.15 is held at 0 instead of going negative.
    const std::vector<float> expected = {0.15f, 0.30f, 0.45f, 0.60f, 0.75f, 0.85f,
                                         0.70f, 0.55f, 0.40f, 0.25f, 0.10f, 0.0f};
    ASSERT_EQ(frames.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(frames[i], expected[i], 1e-4f) << "frame " << i;
    }

    engine::ComponentEvents::TriggerEnter(blink, bulletCollider);
    // Two frames bring the flash from 0.15 to 0.45, so a restart at 0.15 cannot be mistaken for a
    // flash that simply went on.
    world.Step(1.0 / 60.0);
    world.Step(1.0 / 60.0);
    engine::ComponentEvents::TriggerEnter(blink, bulletCollider);
    EXPECT_NEAR(intensity(), 0.15f, 1e-4f) << "a second hit starts again from the first step";
}

} // namespace
