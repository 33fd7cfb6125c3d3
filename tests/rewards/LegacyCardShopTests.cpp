/*
 * Runs the InGameShopController inside a started run and checks that a level-up event opens it,
 * that each card event settles one level, and that its pause ends with it. The tests drive it
 * through the two channels SetUp hands over, and read the outcome from the time scale, the log and
 * the shop's active state.
 */
#include "rewards/LevelUpRun.h"

#include "core/channels/EventCardSelected.h"
#include "core/channels/EventLevelUp.h"
#include "engine/core/GameObject.h"
#include "rewards/InGameShopController.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vexium;

namespace {

class LegacyCardShopTest : public levelup_test::LevelUpRun {
protected:
    void SetUp() override {
        LevelUpRun::SetUp();
        StartRun();
        engine::GameObject& root = World().CreateGameObject("LegacyShop");
        // Kept inactive until the controller has its channels and UI object, so that it does not
        // wake up without them; switching the root on is therefore the last step.
        root.SetActive(false);
        shopUI_ = &World().CreateGameObject("ShopUI", &root.GetTransform());
        shop_ = &root.AddComponent<InGameShopController>();
        InGameShopController::SceneObjects objects;
        objects.levelUpEvent = levelUp_;
        objects.cardSelected = card_;
        objects.shopUI = *shopUI_;
        shop_->SetSceneObjects(std::move(objects));
        root.SetActive(true);
    }

    std::shared_ptr<EventLevelUp> levelUp_ = std::make_shared<EventLevelUp>();
    std::shared_ptr<EventCardSelected> card_ = std::make_shared<EventCardSelected>();
    engine::GameObject* shopUI_ = nullptr;
    InGameShopController* shop_ = nullptr;
};

TEST_F(LegacyCardShopTest, EachLevelIsAChoiceAndTheLastClosesTheShopAndGivesThePauseBack) {
    levelUp_->RaisedEvent(2);
    Advance(0.6);
    EXPECT_TRUE(shopUI_->ActiveSelf());
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(log_.Count("location_0_level_up_1_appeared"), 1u);
    // A null card still counts as a choice. The claim of level 1 and the appearance of level 2 are
    // both logged within this call, with no time passing.
    card_->RaisedEvent(nullptr);
    EXPECT_EQ(log_.Count("location_0_level_up_1_claimed"), 1u);
    EXPECT_EQ(log_.Count("location_0_level_up_2_appeared"), 1u);
    card_->RaisedEvent(nullptr);
    Advance(1.1);
    EXPECT_FALSE(shopUI_->ActiveSelf());
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(LegacyCardShopTest, AShopLeftOpenDoesNotKeepTheRunPausedPastItsEnd) {
    levelUp_->RaisedEvent(1);
    Advance(0.6);
    ASSERT_EQ(TimeScale(), 0.0f);
    session_->Manager().ClearScene(true, false, false);
    Advance(0.1);
    EXPECT_FALSE(shop_->ScreenEnabled());
    // A pause left over from the cleared run would show here as a time scale of 0.
    StartRun();
    EXPECT_EQ(TimeScale(), 1.0f);
    levelUp_->RaisedEvent(1);
    Advance(0.6);
    // The pause has to end within this call, as no time passes before the check.
    shop_->GetGameObject().SetActive(false);
    EXPECT_EQ(TimeScale(), 1.0f) << "switched off, it gives its pause back";
}

} // namespace
