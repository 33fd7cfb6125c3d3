// The boss bar stands in for the experience bar while a boss fights, filled to the boss's share of
// health, and gives the place back when the boss's health is gone.

#include "core/channels/EventBossBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQueries.h"
#include "rewards/BossBarController.h"
#include "rewards/BossBarScene.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vexium;

namespace {

// Builds a small HUD by hand. Two plain objects take the place of the experience bar's parts,
// since only their active state is checked.
class BossBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        hud_ = &engine::CreateUiObject(world_, "Hud");
        hud_->AddComponent<engine::Canvas>();
        xpBar_ = &world_.CreateGameObject("LevelBarFill", &hud_->GetTransform());
        xpBar2_ = &world_.CreateGameObject("LevelBadge", &hud_->GetTransform());
        bar_ = &BuildBossBar(world_, hud_->GetTransform(), channel_);
        bar_->SetExperienceBar(xpBar_, xpBar2_);
        world_.Step(1.0 / 60.0);
    }

    // The result of Find is dereferenced unchecked here and in Fill, so these paths have to match
    // the names BuildBossBar gives its objects.
    engine::GameObject& Holder() {
        return hud_->GetTransform().Find("BossBar/BossBarHolder")->GetGameObject();
    }
    float Fill() {
        return Holder()
            .GetTransform()
            .Find("BossBarFill")
            ->GetGameObject()
            .GetComponent<engine::Image>()
            ->FillAmount();
    }

    engine::World world_;
    std::shared_ptr<EventBossBar> channel_ = std::make_shared<EventBossBar>();
    // These pointers refer to objects living in world_ and are set by SetUp.
    engine::GameObject* hud_ = nullptr;
    engine::GameObject* xpBar_ = nullptr;
    engine::GameObject* xpBar2_ = nullptr;
    BossBarController* bar_ = nullptr;
};

TEST_F(BossBarTest, HealthLeftShowsTheBossBarInPlaceOfTheExperienceBar) {
    // The fill is current over maximum, 50 / 200 = 0.25, and is capped: 3 / 2 would be 1.5 but
    // shows as 1. The rows share one bar and run in order, so the hidden rows follow a shown one.
    // Their fill value is not read.
    const struct {
        float current;
        float maximum;
        bool shown;
        float fill;
    } cases[] = {
        {50.0f, 200.0f, true, 0.25f},
        {200.0f, 200.0f, true, 1.0f},
        // A dividing boss's first piece counts one more than its bar's scale.
        {3.0f, 2.0f, true, 1.0f},
        {0.0f, 200.0f, false, 1.0f},
        {-5.0f, 200.0f, false, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.maximum);
        channel_->RaiseEvent(BossBarConfig{c.current, c.maximum});
        EXPECT_EQ(Holder().ActiveSelf(), c.shown);
        EXPECT_EQ(xpBar_->ActiveSelf(), !c.shown);
        EXPECT_EQ(xpBar2_->ActiveSelf(), !c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(Fill(), c.fill);
        }
    }
}

TEST_F(BossBarTest, AHiddenBarKeepsItsLastFillAndARunStartsItFull) {
    channel_->RaiseEvent(BossBarConfig{50.0f, 200.0f});
    // Zero health hides the bar without touching the image, so the fill stays at 50 / 200 = 0.25
    // and not 0.
    channel_->RaiseEvent(BossBarConfig{0.0f, 200.0f});
    EXPECT_FLOAT_EQ(Fill(), 0.25f);

    bar_->GetGameObject().SetActive(false);
    // Switched off, it hears nothing.
    channel_->RaiseEvent(BossBarConfig{10.0f, 200.0f});
    // An event of 10 out of 200 would have shown the holder had the bar still been listening.
    EXPECT_FALSE(Holder().ActiveSelf());
    EXPECT_TRUE(xpBar_->ActiveSelf());

    bar_->GetGameObject().SetActive(true);
    // Switching the bar on resets the fill to full before any event arrives. The next event then
    // gives 150 / 200 = 0.75, which proves that it listens again.
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    channel_->RaiseEvent(BossBarConfig{150.0f, 200.0f});
    EXPECT_FLOAT_EQ(Fill(), 0.75f);
}

} // namespace
