// Floating texts over the world: raised on the channel, coloured by kind, animated, kept over their
// world point, released after 0.9 s of game time and reused from the pool.

#include "HudTestSupport.h"
#include "core/channels/EventWorldText.h"
#include "core/pooling/PoolingService.h"
#include "core/services/ServicesContainer.h"
#include "core/types/WorldTextType.h"
#include "data/experience/PlayerExperienceService.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Transform.h"
#include "hud/WorldTextControl.h"
#include "hud/WorldTextController.h"

#include <cmath>

using namespace vexium;

namespace {

// Raises world text events on the channel and follows the texts they bring up. Raise sends the
// event, the scene's WorldTextControl answers it with a WorldTextController from the pool, and the
// tests read that text's label, icon, place and life span. Idle counts the texts waiting in the
// pool, so a fall of one means that a text came from there. An event shows a text only once
// StartRun has been called, and the tests move time on with Advance.
class WorldTextTest : public hud_test::HudTest {
protected:
    void Raise(WorldTextType type, const std::string& value, engine::Vector2 at = {}) {
        Assets().eventWorldText->RaiseEvent({at, type, value});
    }
    WorldTextControl& Control() { return *World().FindObjectOfType<WorldTextControl>(true); }
    std::vector<WorldTextController*> Texts() { return Control().SpawnedWorldTexts(); }
    std::size_t Idle() { return PoolingService::IdleCount(Assets().worldTextTemplate); }
};

TEST_F(WorldTextTest, TextsShowOnlyWhileTheGameplaySceneIsActive) {
    Raise(WorldTextType::EnemyHit, "-5");
    EXPECT_TRUE(Texts().empty()) << "the menu is active";
    StartRun();
    Raise(WorldTextType::EnemyHit, "-5");
    // One text, not two: the event raised in the menu was dropped and not kept for the run.
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0]->Label()->GetText(), "-5");
    EXPECT_TRUE(Texts()[0]->GetGameObject().ActiveInHierarchy());
}

TEST_F(WorldTextTest, EachKindHasItsColourAndOnlyACriticalHitItsIcon) {
    struct Case {
        WorldTextType type;
        engine::Color colour;
        bool crit;
    };
    // The last row is a bare number cast to the kind; it has to come out as plain white without
    // the icon.
    const Case cases[] = {
        {WorldTextType::HeroDodged, engine::Color::White(), false},
        {WorldTextType::HeroDamaged, engine::Color::FromBytes(0xDE, 0x1F, 0x1F), false},
        {WorldTextType::HeroHealed, engine::Color::FromBytes(0x8C, 0xF8, 0x17), false},
        {WorldTextType::EnemyCrit, engine::Color::White(), true},
        {WorldTextType::Coin, engine::Color::FromBytes(0xFF, 0xEE, 0x00), false},
        {WorldTextType::Xp, engine::Color::FromBytes(0xEA, 0xCC, 0x2B), false},
        {WorldTextType::Toxic, engine::Color::FromBytes(0x3A, 0x83, 0x1A), false},
        {WorldTextType::Burn, engine::Color::FromBytes(0xFF, 0x6C, 0x00), false},
        {WorldTextType::Electric, engine::Color::FromBytes(0x1B, 0xFB, 0xFF), false},
        {static_cast<WorldTextType>(40), engine::Color::White(), false},
    };
    StartRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Raise(c.type, "x");
        // No time passes between the cases, so the earlier texts are still listed and the newest
        // one is at the back.
        WorldTextController* const text = Texts().back();
        EXPECT_EQ(text->Label()->GetColor(), c.colour);
        EXPECT_EQ(text->CritIcon()->Enabled(), c.crit);
    }
}

TEST_F(WorldTextTest, ATextRisesFadesAndIsReleasedAfterPointNineSecondsOfGameTime) {
    StartRun();
    // Counted after the run has started and before the raise. The count is unsigned, so idle - 1
    // below needs at least one text waiting in the pool.
    const std::size_t idle = Idle();
    Raise(WorldTextType::HeroDamaged, "-12");
    WorldTextController* const text = Texts()[0];
    // The rise and the scaling act on the child "Art", while the text's own transform keeps its
    // place over the world point, so the animation is read here.
    const engine::RectTransform& art =
        *text->GetTransform().Find("Art")->GetGameObject().GetComponent<engine::RectTransform>();
    EXPECT_EQ(Idle(), idle - 1) << "taken from the pool";
    Advance(0.2);
    EXPECT_NEAR(art.AnchoredPosition().y, WorldTextController::RiseHeight, 3.0f);
    EXPECT_NEAR(art.GetTransform().LocalScale().x, WorldTextController::RiseScale, 0.05f);
    Advance(0.5);
    EXPECT_LT(text->Label()->Alpha(), 0.2f);
    EXPECT_LT(text->Shadow()->Alpha(), 0.2f) << "the shadow fades with its text";

    // Stopped time holds it.
    TimeController::I()->ChangeScreenTime(true);
    // The text has lived 0.7 s so far. If this stopped second counted it would be past 0.9 s and
    // gone; as it does not, the 0.22 s after time resumes bring it to 0.92 s and it is released.
    Advance(1.0);
    EXPECT_EQ(Texts().size(), 1u);
    TimeController::I()->ChangeScreenTime(false);
    Advance(0.22);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Idle(), idle) << "back in the pool";
    // The text is switched off but not destroyed, so the pointer can still be used and compared
    // with the next text taken.
    EXPECT_FALSE(text->GetGameObject().ActiveSelf());

    // Taken again, it shows in full, its shadow too.
    Raise(WorldTextType::Coin, "+5");
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], text) << "the one returned last";
    EXPECT_FLOAT_EQ(text->Label()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(text->Shadow()->Alpha(), WorldTextController::ShadowAlpha);
}

TEST_F(WorldTextTest, ATextStaysOverItsWorldPointWhileTheCameraMoves) {
    StartRun();
    Advance(0.5);
    Raise(WorldTextType::Coin, "+3", {1.0f, 2.0f});
    WorldTextController* const text = Texts()[0];
    const engine::Camera& camera = *engine::Camera::Main(World());
    const engine::RectTransform& canvas =
        *World().Find("GameplayCanvas")->GetComponent<engine::RectTransform>();
    // The viewport point is a fraction of the canvas, so it is multiplied by the canvas size, and
    // half of any width beyond 1080 is taken off. The camera is read at each call, so the same
    // lambda gives the new place after the camera has moved.
    const auto expected = [&] {
        const engine::Vector3 viewport = camera.WorldToViewportPoint({1.0f, 2.0f, 0.0f});
        const engine::UiRect area = canvas.Rect();
        return engine::Vector2{viewport.x * area.width - (area.width - 1080.0f) * 0.5f,
                               viewport.y * area.height};
    };
    const engine::Vector2 before = text->AttachedRectTransform()->AnchoredPosition();
    EXPECT_NEAR(before.x, expected().x, 0.01f);
    EXPECT_NEAR(before.y, expected().y, 0.01f);

    engine::FollowCamera& follow = *World().Find("CameraRig")->GetComponent<engine::FollowCamera>();
    // The rig is moved by hand below; with a target still set, the follow camera could pull it
    // back during the next frame.
    follow.SetFollow(nullptr);
    World().Find("CameraRig")->GetTransform().SetPosition({-3.0f, 0.0f, -10.0f});
    // The text takes its new place as the frame runs, not when the camera is moved.
    Advance(1.0 / 60.0);
    const engine::Vector2 after = text->AttachedRectTransform()->AnchoredPosition();
    EXPECT_GT(after.x, before.x + 1.0f) << "the camera went left, the point moves right on the screen";
    EXPECT_NEAR(after.x, expected().x, 0.01f);
}

TEST_F(WorldTextTest, OnAScreenWiderThanTheReferenceTextsShiftLeftByHalfTheExtraWidth) {
    World().GetScreen().width = 2160;
    World().GetScreen().height = 1920;
    StartRun();
    Advance(1.0 / 60.0);
    const engine::RectTransform& canvas =
        *World().Find("GameplayCanvas")->GetComponent<engine::RectTransform>();
    // At a width of 1080 the shift would be zero, and the check below would hold even without it.
    ASSERT_GT(canvas.Rect().width, 1080.0f);
    Raise(WorldTextType::Coin, "+3", {0.0f, 0.0f});
    const engine::Vector3 viewport = engine::Camera::Main(World())->WorldToViewportPoint({0.0f, 0.0f, 0.0f});
    const float width = canvas.Rect().width;
    // On a canvas 1480 wide, for example, the extra is 400 and the text stands 200 to the left of
    // its viewport place.
    EXPECT_NEAR(Texts()[0]->AttachedRectTransform()->AnchoredPosition().x,
                viewport.x * width - (width - 1080.0f) * 0.5f, 0.01f);
}

TEST_F(WorldTextTest, LeavingTheRunReturnsTheTextsInFlightAndTheNextRunReusesThemWithOneSubscriptionEach) {
    // Past level 1, where even a quit's award of nothing reaches level 2 and opens its popup, whose
    // reward icons would count as new objects.
    ServicesContainer::GetService<PlayerExperienceService>()->AddPlayerLevel();
    StartRun();
    for (int i = 0; i < 3; ++i) {
        Raise(WorldTextType::EnemyHit, "-1");
    }
    // The pointers are copied before the scene is cleared, because the control's own list is empty
    // afterwards.
    std::vector<WorldTextController*> first = Texts();
    const std::size_t objects = World().ObjectCount();
    // No time has passed since the raises, so all three texts are still in flight when the run is
    // left.
    Manager().ClearScene(true, false, false);
    EXPECT_TRUE(Texts().empty());
    for (WorldTextController* const text : first) {
        EXPECT_FALSE(text->GetGameObject().ActiveSelf());
        // A listener left on a pooled text would be joined by another when the text is next taken,
        // and one release would then be handled twice.
        EXPECT_EQ(text->OnRelease.ListenerCount(), 0u);
    }

    StartRun();
    for (int i = 0; i < 3; ++i) {
        Raise(WorldTextType::EnemyHit, "-1");
    }
    for (WorldTextController* const text : Texts()) {
        EXPECT_NE(std::find(first.begin(), first.end(), text), first.end()) << "a reused text";
        EXPECT_EQ(text->OnRelease.ListenerCount(), 1u);
    }
    Advance(1.0);
    EXPECT_TRUE(Texts().empty()) << "each released once";
    // A text is at least two objects, itself and its "Art", so three new ones would add six or
    // more and break the limit of five. The margin leaves room for other objects the second run
    // makes.
    EXPECT_LE(World().ObjectCount(), objects + 5) << "no new texts were made for the second run";
}

} // namespace
