// The augment-unlock popup: it opens on the unlock channel, reveals one card per augment on real
// time with its tier's frame, icon and name, starts over on a new list, and a tap closes it, tells
// the grids and, in tutorial stage 3, calls for the DoubleWeapon hint.

#include "menus/MenuPlayer.h"

#include "composition/UnlockAugmentPopUpScene.h"
#include "core/events/ListenerToken.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/GameAssets.h"
#include "popups/unlockaugment/UnlockAugment.h"
#include "popups/unlockaugment/UnlockAugmentItem.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialTriggerCodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vexium;
using menu_test::MenuPlayer;

namespace {

// Sets only the three fields the cards show or are chosen by; the rest keep their defaults.
AugmentVariant Augment(AugmentType type, const char* name, ItemTier tier) {
    AugmentVariant augment;
    augment.Type = type;
    augment.Name = name;
    augment.Tier = tier;
    return augment;
}

// The popup as the menu builds it, on a player at a tutorial step.
class UnlockPopUp {
public:
    // The default step, 5.1, is one where closing the popup calls for no hint, so only the
    // tutorial test passes its own.
    explicit UnlockPopUp(int stage = 5, int subStage = 1) {
        engine::World& world = player.World();
        AugmentsSpritesSO sprites;
        // Magnet is left out on purpose: the first test uses it to see a card whose icon has no
        // sprite.
        sprites.augmentsSprites = {{AugmentType::DoubleWeapon, "DoubleWeaponIcon"},
                                   {AugmentType::Ricochet, "RicochetIcon"},
                                   {AugmentType::AirStrike, "AirStrikeIcon"}};
        AugmentsDataController::I()->SetAugmentSpritesSO(std::make_shared<const AugmentsSpritesSO>(sprites));
        TutorialControlService& tutorial =
            world.CreateGameObject("Services").AddComponent<TutorialControlService>();
        tutorial.InitializeService();
        // The step is set before the popup is built and before any list is raised, so a closing
        // tap finds the stage the test asked for.
        tutorial.ChangeActiveStage(stage, subStage);
        ServicesContainer::AddService(tutorial);
        // Both listeners write into this object through `this`, so it has to stay where it was
        // constructed.
        assets_->onAugmentsUnlockAnimationFinish->onEvent->AddListener(
            token_, [this](int value) { finished.push_back(value); });
        assets_->tutorialTriggerEvent->event.AddListener(
            token_, [this](const void*, int code) { codes.push_back(code); });
        engine::GameObject& root = world.CreateGameObject("Menu");
        BuildUnlockAugmentPopUp(world, *assets_, root.GetTransform());
        player.Frames(1);
    }

    // Raises the event channel instead of calling the popup, so the popup's own subscription is
    // part of what is tested.
    void Raise(const std::vector<AugmentVariant>& list) {
        assets_->unlockAugmentEventTrigger->RaisedEvent(list);
    }
    UnlockAugment& PopUp() { return *engine::FindUi<UnlockAugment>(player.World(), "UnlockAugmentPopUp"); }
    // The container is inactive while the popup is closed, so the search has to include inactive
    // objects. ActiveSelf then reads the container's own switch, whatever its parents are doing.
    bool Shown() {
        const engine::GameObject* const container =
            &engine::FindUi<engine::RectTransform>(player.World(), "UnlockAugmentContainer", true)
                 ->GetGameObject();
        return container->ActiveSelf();
    }
    // The container itself is the button. The result tells whether there was one to press.
    bool Tap() { return engine::ClickButton(player.World(), "UnlockAugmentContainer"); }
    // Frame, icon and name of each card in use.
    std::vector<std::string> Cards() {
        // The three parts are joined by single spaces, so an empty sprite id shows up as two
        // spaces in a row.
        std::vector<std::string> cards;
        for (UnlockAugmentItem* const card : PopUp().CardsInUse()) {
            const engine::Transform& at = card->GetGameObject().GetTransform();
            cards.push_back(
                card->GetGameObject().GetComponent<engine::Image>()->SpriteId() + " " +
                at.Find("AugmentImage")->GetGameObject().GetComponent<engine::Image>()->SpriteId() + " " +
                at.Find("AugmentName")->GetGameObject().GetComponent<engine::Text>()->GetText());
        }
        return cards;
    }

    MenuPlayer player;
    std::vector<int> finished;
    std::vector<int> codes;

private:
    // Initialised before the constructor body, which already hooks listeners onto its channels and
    // hands it to the popup's builder.
    std::shared_ptr<const GameAssets> assets_ = GameAssets::CreateDefault();
    ListenerToken token_;
};

TEST(UnlockAugmentPopUp, CardsAppearOneByOneOnRealTimeWithTheirTiersFrame) {
    UnlockPopUp popup;
    EXPECT_FALSE(popup.Shown());
    // A stopped game clock does not hold the reveal back.
    popup.player.World().Time().SetTimeScale(0.0f);
    popup.Raise({Augment(AugmentType::Ricochet, "Ricochet", ItemTier::Common),
                 Augment(AugmentType::DoubleWeapon, "Double Weapon", ItemTier::Rare),
                 Augment(AugmentType::AirStrike, "AirStrike", ItemTier::Epic),
                 Augment(AugmentType::Magnet, "Magnet", ItemTier::Legendary)});
    EXPECT_TRUE(popup.Shown());
    // The first card comes with the raise itself, before any frame has run.
    EXPECT_EQ(popup.Cards().size(), 1u);
    // Ten frames fall short of the 0.3 s step and twenty go past it, which pins the second card
    // between the two checks.
    popup.player.Frames(10);
    EXPECT_EQ(popup.Cards().size(), 1u);
    popup.player.Frames(10); // past 0.3 s
    EXPECT_EQ(popup.Cards().size(), 2u);
    popup.player.Frames(40);
    // Frames follow each augment's tier and cards keep the list's order. Magnet has no sprite,
    // hence the two spaces, yet its card still appears with frame and name.
    EXPECT_EQ(popup.Cards(), (std::vector<std::string>{"AugmentFrameCommon RicochetIcon Ricochet",
                                                       "AugmentFrameRare DoubleWeaponIcon Double Weapon",
                                                       "AugmentFrameEpic AirStrikeIcon AirStrike",
                                                       "AugmentFrameLegendary  Magnet"}));
    // The end of the reveal is not reported by itself: the finish channel stays quiet until a tap.
    EXPECT_TRUE(popup.finished.empty());
}

TEST(UnlockAugmentPopUp, ANewListWhileShownStartsOverWithItAlone) {
    UnlockPopUp popup;
    popup.Raise({Augment(AugmentType::Ricochet, "Ricochet", ItemTier::Common),
                 Augment(AugmentType::AirStrike, "AirStrike", ItemTier::Epic)});
    // Short of the second card, so the first reveal is still under way when the new list arrives.
    // If it ran on, AirStrike would turn up among the new cards.
    popup.player.Frames(5);
    popup.Raise({Augment(AugmentType::DoubleWeapon, "Double Weapon", ItemTier::Epic)});
    popup.player.Frames(60);
    EXPECT_EQ(popup.Cards(), std::vector<std::string>{"AugmentFrameEpic DoubleWeaponIcon Double Weapon"});
    // The cards of the first list are gone from the popup's centre.
    int cardsUnderCentre = 0;
    // Looks through the whole world, inactive objects included, and counts the active ones. This
    // catches a card left visible that the popup no longer lists as in use.
    for (const UnlockAugmentItem* const card :
         popup.player.World().FindObjectsOfType<UnlockAugmentItem>(true)) {
        cardsUnderCentre += card->GetGameObject().ActiveInHierarchy() ? 1 : 0;
    }
    EXPECT_EQ(cardsUnderCentre, 1);
}

TEST(UnlockAugmentPopUp, ATapClosesItTellsTheGridsAndCallsForTheTutorialsHint) {
    struct Case {
        int stage, subStage;
        std::vector<int> codes;
    };
    // Both steps of stage 3 call for the hint, and stages 4 and 5 do not. DoubleWeapon is in the
    // list each time, so only the stage makes the difference.
    const Case cases[] = {{3, 1, {TutorialTriggerCodes::DoubleWeaponHint}},
                          {3, 2, {TutorialTriggerCodes::DoubleWeaponHint}},
                          {4, 1, {}},
                          {5, 1, {}}};
    for (const Case& c : cases) {
        // A fresh popup for each case, so the recorded values and codes start empty.
        UnlockPopUp popup(c.stage, c.subStage);
        popup.Raise({Augment(AugmentType::Ricochet, "Ricochet", ItemTier::Common),
                     Augment(AugmentType::DoubleWeapon, "Double Weapon", ItemTier::Epic),
                     Augment(AugmentType::AirStrike, "AirStrike", ItemTier::Epic)});
        // Closed before the last card: the reveal still fills the hidden popup to the list's end.
        ASSERT_TRUE(popup.Tap()) << c.stage << "." << c.subStage;
        EXPECT_FALSE(popup.Shown());
        EXPECT_EQ(popup.finished, std::vector<int>{0});
        EXPECT_EQ(popup.codes, c.codes) << c.stage << "." << c.subStage;
        // Long enough for the second and third cards. Closing hides the popup but does not cancel
        // the reveal, unlike a new list, which replaces it.
        popup.player.Frames(60);
        EXPECT_EQ(popup.Cards().size(), 3u);
    }
}

TEST(UnlockAugmentPopUp, AnEmptyListShowsTheEmptyPopUpAndATapClosesIt) {
    UnlockPopUp popup;
    // With no entries there is no first card to place, and the popup must still open without one.
    popup.Raise({});
    popup.player.Frames(2);
    EXPECT_TRUE(popup.Shown());
    EXPECT_TRUE(popup.Cards().empty());
    ASSERT_TRUE(popup.Tap());
    EXPECT_FALSE(popup.Shown());
    // The finish is reported with 0 for an empty list too, so whoever waits for it is not left
    // hanging.
    EXPECT_EQ(popup.finished, std::vector<int>{0});
}

} // namespace
