/*
 * Checks two visual effects that treat a stopped clock in opposite ways. The pulse goes on in real
 * time when the time scale is 0, while the spot overlay's fade waits. The pulse is driven by
 * direct calls, the overlay by events on the static publish service. Both fixtures wire their
 * component with its object switched off, then switch it on, and the tests step the world in 1/60
 * s frames.
 */
#include "core/events/PubSubService.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "hero/HeroSpotEffectStateChangedEvent.h"
#include "rewards/CharacterSpotControl.h"
#include "rewards/PulseAnimation.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vexium;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class PulseTest : public ::testing::Test {
protected:
    PulseTest() {
        object.SetActive(false);
        pulse.SetImage(image);
        look.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
        look.endColor = {0.0f, 0.0f, 1.0f, 1.0f};
        look.endScale = {2.0f, 2.0f, 1.0f};
        pulse.SetLook(look);
        // Without auto play, switching the object on below starts no pulse, so each test decides
        // when one begins.
        pulse.SetAutoPlay(false);
        object.SetActive(true);
    }

    // Members are initialised in the order declared: the world must come first, since the objects
    // and components below are created from it.
    engine::World world;
    engine::GameObject& object = world.CreateGameObject("Pip");
    engine::Image& image = object.AddComponent<engine::Image>();
    PulseAnimation& pulse = object.AddComponent<PulseAnimation>();
    PulseAnimation::Look look;
};

TEST_F(PulseTest, APulseRunsInRealTimeAndAResetLeavesTheStartLook) {
    world.Time().SetTimeScale(0.0f);
    pulse.Play();
    pulse.Play();
    EXPECT_EQ(world.Tweens().ActiveSequences(), 1u) << "a second play leaves one pulse";
    world.StepSeconds(1.0, kFrame);
    // One second takes the scale from 1 to the end scale of 2, the next second takes it back. The
    // tolerance covers the frames not landing exactly on the turning points.
    EXPECT_NEAR(image.GetTransform().LocalScale().x, 2.0f, 0.05f);
    world.StepSeconds(1.0, kFrame);
    EXPECT_NEAR(image.GetTransform().LocalScale().x, 1.0f, 0.05f);
    pulse.ResetPulse();
    // Half a second more after the reset shows that no leftover tween still writes to the image.
    world.StepSeconds(0.5, kFrame);
    EXPECT_FALSE(pulse.IsPulsing());
    EXPECT_EQ(image.GetColor(), look.startColor);
    EXPECT_EQ(image.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(PulseTest, AMarkShownByReenablingBlinksOffThenPulses) {
    object.SetActive(false);
    pulse.PlayByReenable();
    EXPECT_TRUE(object.ActiveSelf());
    world.StepSeconds(0.06, kFrame);
    EXPECT_FALSE(object.ActiveSelf());
    // The object is inactive at this point, so whatever switches it back on must keep running
    // without it.
    world.StepSeconds(0.06, kFrame);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_TRUE(pulse.IsPulsing());
}

class SpotOverlayTest : public ::testing::Test {
protected:
    SpotOverlayTest() {
        // The component already exists when this body runs. Clearing must come before the root is
        // switched on again, or it would also remove a listener registered at that moment.
        PubSubService::Clear();
        root.SetActive(false);
        holder.SetActive(false);
        spot.SetParts(holder, {engine::Ref<engine::Image>(first), engine::Ref<engine::Image>(second)});
        root.SetActive(true);
    }

    // Delivery is immediate: the tests check the overlay right after publishing, with no frame
    // between.
    void Publish(bool activated) { PubSubService::Publish(HeroSpotEffectStateChangedEvent(activated)); }

    engine::World world;
    engine::GameObject& root = world.CreateGameObject("Spot");
    engine::GameObject& holder = world.CreateGameObject("Images", &root.GetTransform());
    engine::Image& first = world.CreateGameObject("A", &holder.GetTransform()).AddComponent<engine::Image>();
    engine::Image& second = world.CreateGameObject("B", &holder.GetTransform()).AddComponent<engine::Image>();
    CharacterSpotControl& spot = root.AddComponent<CharacterSpotControl>();
};

TEST_F(SpotOverlayTest, TheOverlayFadesInWithTheBonusAndOutWhenItEnds) {
    Publish(true);
    EXPECT_TRUE(holder.ActiveSelf());
    EXPECT_EQ(first.GetColor().a, 0.0f);
    world.StepSeconds(0.4, kFrame);
    EXPECT_EQ(first.GetColor().a, 1.0f);
    EXPECT_EQ(second.GetColor().a, 1.0f);
    // The same state again changes nothing.
    Publish(true);
    EXPECT_EQ(first.GetColor().a, 1.0f);

    Publish(false);
    // Short enough to stop partway through the fade-out.
    world.StepSeconds(0.1, kFrame);
    EXPECT_LT(first.GetColor().a, 1.0f);
    // Cut short by the bonus coming back: shown, fading from 0 again.
    Publish(true);
    EXPECT_EQ(first.GetColor().a, 0.0f);
    world.StepSeconds(0.4, kFrame);
    // The fade-out that was cut short must not hide the images later, when it would have ended.
    EXPECT_TRUE(holder.ActiveSelf());
    EXPECT_EQ(first.GetColor().a, 1.0f);

    Publish(false);
    world.StepSeconds(0.4, kFrame);
    // The images are hidden only once the fade-out is complete.
    EXPECT_FALSE(holder.ActiveSelf());
}

TEST_F(SpotOverlayTest, APausedRunHoldsTheFade) {
    world.Time().SetTimeScale(0.0f);
    Publish(true);
    world.StepSeconds(1.0, kFrame);
    EXPECT_EQ(first.GetColor().a, 0.0f);
}

} // namespace
