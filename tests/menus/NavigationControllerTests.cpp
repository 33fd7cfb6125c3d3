// The menu's bottom bar: which page shows, the tutorial codes and cloud saves of a switch, the level
// locks, the red dots over the player's records and the tutorial's lift of a bar button.

#include "menus/MenuPlayer.h"
#include "menus/NavigationController.h"
#include "menus/header/GemsDisplay.h"
#include "menus/store/StoreMenuController.h"

#include "core/events/ListenerToken.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

using namespace vexium;
using menu_test::MenuPlayer;

namespace {

// The bar with its five pages and buttons, the locks, badges and lifted canvases, on a player.
class Bar {
public:
    explicit Bar(MenuPlayer& player) : player_(player) {
        engine::World& world = player.World();
        root_ = &world.CreateGameObject("Bar");
        // The root is switched off before anything is added to it, so pages, badges, locks and
        // channels are all wired before Show first activates the bar.
        root_->SetActive(false);
        navigation_ = &root_->AddComponent<NavigationController>();
        for (int i = 0; i < MenuPageIndex::Count; ++i) {
            engine::GameObject& page = world.CreateGameObject("Page", &root_->GetTransform());
            if (i == MenuPageIndex::Store) {
                // One page alone carries the store controller. The pointer is dereferenced after
                // the loop, so the page range has to include the Store index.
                store_ = &page.AddComponent<StoreMenuController>();
            }
            pages_[static_cast<std::size_t>(i)] = &page;
            buttons_[static_cast<std::size_t>(i)] =
                &world.CreateGameObject("Button", &root_->GetTransform()).AddComponent<engine::Animator>();
            navigation_->SetPage(i, page, *buttons_[static_cast<std::size_t>(i)]);
        }
        // Iterating by reference to the pointer writes the new object into the array slot. By
        // value, the array would stay full of nulls.
        for (engine::GameObject*& badge : badges_) {
            badge = &world.CreateGameObject("Badge", &root_->GetTransform());
        }
        for (engine::Canvas*& canvas : canvases_) {
            canvas = &world.CreateGameObject("Canvas", &root_->GetTransform()).AddComponent<engine::Canvas>();
        }
        // The order is store, weaponry, evolve, for badges and canvases alike. StoreBadge,
        // WeaponryBadge, EvolveBadge and Orders read the same slots, so a change here must be made
        // there too.
        navigation_->SetBadges(*badges_[0], *badges_[1], *badges_[2]);
        navigation_->SetButtonCanvases(*canvases_[0], *canvases_[1], *canvases_[2]);
        navigation_->SetStoreMenuController(*store_);
        navigation_->SetUpdateBadgesChannel(badgesChannel);
        navigation_->SetTutorialEvent(tutorialEvent);
        navigation_->SetLockSprite("Lock");
        navigation_->SetEvolveLock(Lock(evolve, "Evolve"));
        navigation_->SetTrialsLock(Lock(trials, "Trials"));
        // The listener captures this, so the Bar has to stay at one address while it is
        // subscribed. Codes gather in the order they are raised.
        tutorialEvent->event.AddListener(token_, [this](const void*, int code) { codes.push_back(code); });
    }

    // Pointers to the pieces of one locked button, kept so that a test can check its state after
    // the controller has taken references to the same pieces.
    struct LockParts {
        engine::Button* button = nullptr;
        engine::Image* image = nullptr;
        engine::GameObject* unlockText = nullptr;
    };

    void Show() {
        root_->SetActive(true);
        // Three frames of 1/60 s make 0.05 s, which covers the short wait between a switch and its
        // page showing. The tests step the same three frames after their own switches.
        player_.Frames(3);
    }
    void Hide() { root_->SetActive(false); }

    NavigationController& Navigation() { return *navigation_; }
    StoreMenuController& Store() { return *store_; }
    // Reads the page's own flag, which does not depend on whether the bar above it is active.
    bool PageShown(int i) const { return pages_[static_cast<std::size_t>(i)]->ActiveSelf(); }
    bool Pressed(int i) const {
        return buttons_[static_cast<std::size_t>(i)]->GetBool(NavigationController::kIsPressedHash);
    }
    bool StoreBadge() const { return badges_[0]->ActiveSelf(); }
    bool WeaponryBadge() const { return badges_[1]->ActiveSelf(); }
    bool EvolveBadge() const { return badges_[2]->ActiveSelf(); }
    std::array<int, 3> Orders() const {
        return {canvases_[0]->SortingOrder(), canvases_[1]->SortingOrder(), canvases_[2]->SortingOrder()};
    }

    std::shared_ptr<IntEventChannelSO> badgesChannel = std::make_shared<IntEventChannelSO>();
    std::shared_ptr<TutorialTriggerEvent> tutorialEvent = std::make_shared<TutorialTriggerEvent>();
    // Codes pile up across switches until a test clears them, so an exact comparison covers all
    // that was raised since the last clear.
    std::vector<int> codes;
    LockParts evolve;
    LockParts trials;

private:
    NavigationController::LockedButton Lock(LockParts& parts, const char* sprite) {
        // The sprite string names the button object and is also handed over as the sprite the open
        // button shows, so the level test expects "Evolve" and "Trials" once the locks lift.
        engine::GameObject& button = player_.World().CreateGameObject(sprite, &root_->GetTransform());
        parts.button = &button.AddComponent<engine::Button>();
        parts.image = &button.AddComponent<engine::Image>();
        parts.unlockText = &player_.World().CreateGameObject("Unlock", &button.GetTransform());
        return {*parts.button, *parts.image, *parts.unlockText, sprite};
    }

    MenuPlayer& player_;
    engine::GameObject* root_ = nullptr;
    NavigationController* navigation_ = nullptr;
    StoreMenuController* store_ = nullptr;
    std::array<engine::GameObject*, MenuPageIndex::Count> pages_{};
    std::array<engine::Animator*, MenuPageIndex::Count> buttons_{};
    std::array<engine::GameObject*, 3> badges_{};
    std::array<engine::Canvas*, 3> canvases_{};
    ListenerToken token_;
};

// Nothing in the store or the wallet lights the store's dot.
void ClearStoreOffers(MenuPlayer& player) {
    // The record is copied before the reset, so fields not edited here keep their values when the
    // copy is set back.
    SaveShopDataClass shop = player.Store().Progress();
    shop.SecretAdAvailable = false;
    shop.LabAdAvailable = false;
    shop.CurrentSecretKeys = 0;
    // True is the quiet state for this flag. The case for the free gems not taken sets it to false
    // to light the dot.
    shop.IsFirstDailyShopItemAvailable = true;
    player.Store().ResetData();
    player.Store().SetProgress(shop);
    // The coin ad attempts sit in the hub's record and not in the shop's, so both have to be
    // cleared for a dark dot.
    SaveDataClass wallet = player.Hub().Progress();
    wallet.CoinsByAdAttempts = 0;
    player.Hub().ResetData();
    player.Hub().SetProgress(wallet);
}

::testing::AssertionResult OnlyPageShown(const Bar& bar, int page) {
    for (int i = 0; i < MenuPageIndex::Count; ++i) {
        // A page and its bar button must agree: both on for the wanted page, both off for the
        // others. The first mismatch ends the check and is reported with both values.
        if (bar.PageShown(i) != (i == page) || bar.Pressed(i) != (i == page)) {
            return ::testing::AssertionFailure()
                   << "page " << i << " shown " << bar.PageShown(i) << ", pressed " << bar.Pressed(i)
                   << " while page " << page << " should be";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Navigation, EveryReturnToTheMenuOpensHomeAndPlayerSwitchesRaiseTheirCodesAndSave) {
    MenuPlayer player;
    Bar bar(player);
    bar.Show();
    EXPECT_TRUE(OnlyPageShown(bar, MenuPageIndex::Home));

    // Capture starts after the bar has opened Home by itself, so that opening cannot add to the
    // count checked for Home in the loop.
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    struct Case {
        int page;
        std::vector<int> codes;
    };
    // Store, Weaponry and Evolve raise one code each, while Home and Trials raise none. Each page
    // appears once because the log capture spans the loop: a repeated page would make its count 2.
    for (const Case& c : {Case{MenuPageIndex::Store, {21}}, Case{MenuPageIndex::Weaponry, {32}},
                          Case{MenuPageIndex::Home, {}}, Case{MenuPageIndex::Evolve, {41}},
                          Case{MenuPageIndex::Trials, {}}}) {
        bar.codes.clear();
        bar.Navigation().ChangePage(c.page);
        EXPECT_EQ(bar.codes, c.codes) << c.page; // at once, before the page shows
        player.Frames(3);
        EXPECT_TRUE(OnlyPageShown(bar, c.page));
        EXPECT_EQ(log.Count("Navigate to page index " + std::to_string(c.page)), 1u) << c.page;
    }

    // The loop ends on Trials, so finding Home after the bar is hidden and shown again proves that
    // showing it resets the page.
    bar.Hide();
    bar.Show();
    EXPECT_TRUE(OnlyPageShown(bar, MenuPageIndex::Home));
}

TEST(Navigation, TwoSwitchesWithinTheShortWaitShowOnlyTheSecondButBothCountAndSave) {
    MenuPlayer player;
    Bar bar(player);
    bar.Show();
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    // No frame is stepped between the two calls, so the second one arrives while the first page is
    // still waiting to show.
    bar.Navigation().ChangePage(MenuPageIndex::Store);
    bar.Navigation().ChangePage(MenuPageIndex::Weaponry);
    // The codes were not cleared after Show, so this exact match also proves that the automatic
    // opening of Home raises none.
    EXPECT_EQ(bar.codes, (std::vector<int>{21, 32}));
    EXPECT_EQ(log.Count("Navigate to page index 0"), 1u);
    EXPECT_EQ(log.Count("Navigate to page index 1"), 1u);
    player.Frames(3);
    EXPECT_TRUE(OnlyPageShown(bar, MenuPageIndex::Weaponry));
}

TEST(Navigation, TheShortageShortcutScrollsTheStoreOnlyUntilThePlayerSwitches) {
    MenuPlayer player;
    Bar bar(player);
    bar.Show();
    bar.codes.clear();
    // The shortcut opens the store without raising code 21, which ChangePage raises for the same
    // page. The empty list below checks that difference.
    bar.Navigation().GoToStoreResources(RequiredResource::Gems);
    player.Frames(3);
    EXPECT_TRUE(OnlyPageShown(bar, MenuPageIndex::Store));
    EXPECT_EQ(bar.Store().LastScrollRequest(), RequiredResource::Gems);
    EXPECT_TRUE(bar.codes.empty());

    StoreMenuController& store = bar.Store();
    bar.Navigation().ChangePage(MenuPageIndex::Home);
    player.Frames(3);
    bar.Navigation().ChangePage(MenuPageIndex::Store);
    // The shards scroll is requested and then dropped by another player switch before a frame
    // passes. The last request therefore remains the earlier one for gems.
    bar.Navigation().GoToStoreResources(RequiredResource::Shards);
    bar.Navigation().ChangePage(MenuPageIndex::Store); // drops the pending scroll
    player.Frames(3);
    EXPECT_EQ(store.LastScrollRequest(), RequiredResource::Gems);
    // Vexiums and coins share a section, so a request for either leads to the same place in the
    // store.
    EXPECT_EQ(StoreMenuController::SectionIndex(RequiredResource::Vexiums),
              StoreMenuController::SectionIndex(RequiredResource::Coins));
}

TEST(Navigation, EvolveAndTrialsOpenAtTheirLevelsOnTheirOwnOccasions) {
    MenuPlayer player;
    // The level is set before the bar exists, so its first showing already finds both features
    // shut.
    player.SetLevel(4);
    Bar bar(player);
    bar.Show();
    for (const Bar::LockParts* lock : {&bar.evolve, &bar.trials}) {
        EXPECT_FALSE(lock->button->Interactable());
        EXPECT_EQ(lock->image->SpriteId(), "Lock");
        EXPECT_TRUE(lock->unlockText->ActiveSelf());
    }

    // Level 5: the evolve button waits for the next showing or the level-5 notice's code; trials
    // are asked again on every badge check and stay shut.
    player.SetLevel(5);
    // The badge check runs at level 5 and changes neither button. For evolve the level is enough
    // but the occasion is wrong; for trials the occasion is right but the level is one short.
    bar.badgesChannel->RaiseEvent(0);
    EXPECT_FALSE(bar.evolve.button->Interactable());
    EXPECT_FALSE(bar.trials.button->Interactable());
    // Code 5 opens evolve while the bar stays shown. It leaves trials shut, so the code does not
    // open both locks.
    bar.tutorialEvent->RaisedEvent(5);
    EXPECT_TRUE(bar.evolve.button->Interactable());
    EXPECT_EQ(bar.evolve.image->SpriteId(), "Evolve");
    EXPECT_FALSE(bar.evolve.unlockText->ActiveSelf());
    EXPECT_FALSE(bar.trials.button->Interactable());

    player.SetLevel(6);
    // At level 6 the badge check alone opens trials, with no tutorial code and no new showing.
    bar.badgesChannel->RaiseEvent(0);
    EXPECT_TRUE(bar.trials.button->Interactable());
    EXPECT_EQ(bar.trials.image->SpriteId(), "Trials");
    EXPECT_FALSE(bar.trials.unlockText->ActiveSelf());
}

TEST(Navigation, TheStoreDotIgnoresLabKeysAndLightsForEachOtherOffer) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture anything and get the
        // player as their argument.
        void (*give)(MenuPlayer&);
        bool shown;
    };
    const std::vector<Case> cases = {
        {"lab keys alone", [](MenuPlayer& p) { p.Store().LabKeysRewarded(3, true); }, false},
        {"one secret key", [](MenuPlayer& p) { p.Store().SecretKeysRewarded(1, true); }, true},
        {"coins by ad left",
         [](MenuPlayer& p) {
             // The attempts were set to 0 by ClearStoreOffers. Moving the clock one second past
             // the stored refresh time lets the check renew them, which lights the dot.
             p.World().Clock().SetFixed(p.Hub().Progress().CoinsRefreshAttemptsTime.AddSeconds(1));
             p.Hub().CheckCoinsAdRefreshTime();
         },
         true},
        {"the daily free gems not taken",
         [](MenuPlayer& p) {
             SaveShopDataClass shop = p.Store().Progress();
             shop.IsFirstDailyShopItemAvailable = false;
             p.Store().ResetData();
             p.Store().SetProgress(shop);
         },
         true},
        {"the lab box by ad",
         [](MenuPlayer& p) {
             SaveShopDataClass shop = p.Store().Progress();
             shop.LabAdAvailable = true;
             p.Store().ResetData();
             p.Store().SetProgress(shop);
         },
         true},
    };
    for (const Case& c : cases) {
        // Each case gets a new player, so an offer given in one case cannot light the dot in the
        // next.
        MenuPlayer player;
        ClearStoreOffers(player);
        Bar bar(player);
        bar.Show();
        // The dot must be dark before the offer is given. Otherwise a lit dot afterwards would say
        // nothing about that offer.
        ASSERT_FALSE(bar.StoreBadge()) << c.name;
        c.give(player);
        bar.badgesChannel->RaiseEvent(0);
        EXPECT_EQ(bar.StoreBadge(), c.shown) << c.name;
    }
}

// A tree of two nodes: Health to level 1 for 100 coins, then Speed to level 1 from level 5 for 200
// coins with an advanced perk for 50 coins and 10 Vexium; and one whose first node is bought but
// carries an advanced perk.
std::shared_ptr<const LevelTreeConfigSO> Tree(bool advancedOnFirst) {
    auto tree = std::make_shared<LevelTreeConfigSO>();
    LevelItem first{"", "", TreePerks::Health, 1, 5, 100, {}};
    if (advancedOnFirst) {
        // The perk hangs on the first node and costs 50 coins and 10 Vexium, so it can light the
        // dot even when the second node's 200 coins are out of reach.
        first.advancedLevelItems.push_back({"", "", TreePerksAdvanced::XpMultiplier, 1, 50, 10});
    }
    LevelItem second{"", "", TreePerks::Speed, 1, 5, 200, {}};
    second.advancedLevelItems.push_back({"", "", TreePerksAdvanced::CoinsFromEnemies, 1, 50, 10});
    // Order matters: the second node comes into play once the first is bought.
    tree->levelItems = {first, second};
    return tree;
}

TEST(Navigation, TheEvolveDotFollowsTheTreeOnlyFromLevelFive) {
    struct Case {
        const char* name;
        int level;
        int coins;
        int vexium;
        bool advancedOnFirst;
        bool firstBought;
        bool shown;
    };
    // The amounts sit on the edges of the prices. 100 coins buy the first node and 99 do not. With
    // nothing bought, 200 coins light the dot through the first node already. With the first
    // bought, 150 coins fall short of the second node's 200. With 60 coins, the perk's 50 are
    // covered, so 10 or 9 Vexium decides.
    const std::vector<Case> cases = {
        {"level 4 can afford the first node", 4, 1000, 0, false, false, false},
        {"level 5 can afford the first node", 5, 100, 0, false, false, true},
        {"level 5 short of coins", 5, 99, 0, false, false, false},
        {"the second node needs the first bought", 5, 200, 0, false, false, true},
        {"only the second node, affordable", 5, 150, 0, false, true, false},
        {"first bought, second affordable", 5, 200, 0, false, true, true},
        {"first bought, its advanced perk affordable", 5, 60, 10, true, true, true},
        {"first bought, advanced perk short of Vexium", 5, 60, 9, true, true, false},
    };
    for (const Case& c : cases) {
        MenuPlayer player;
        player.SetLevel(c.level);
        // The cases rely on a new player's wallet being empty. One coin already there would turn
        // the 99 of the short case into 100 and light the dot.
        player.Hub().CoinsRewarded(c.coins, true);
        player.Hub().VexiumsRewarded(c.vexium, true);
        if (c.firstBought) {
            player.Evolve().SubmitPerkLevelByType(TreePerks::Health);
        }
        Bar bar(player);
        // Tree, wallet and level are all in place before Show. No badge event is raised in this
        // test, so the dot has to be worked out by the showing itself.
        bar.Navigation().SetConfigSO(Tree(c.advancedOnFirst));
        bar.Show();
        EXPECT_EQ(bar.EvolveBadge(), c.shown) << c.name;
    }
}

TEST(Navigation, TheWeaponryDotLightsWhenAWeaponCanEvolve) {
    MenuPlayer player;
    Bar bar(player);
    bar.Show();
    EXPECT_FALSE(bar.WeaponryBadge());
    // Coins and pistol shards are both given before the badge check. The dark dot above is the
    // baseline that makes the lit one meaningful.
    player.Hub().CoinsRewarded(100000, true);
    WeaponDataController::I()->AddWeaponShard(WeaponType::Pistol, 50, true);
    bar.badgesChannel->RaiseEvent(0);
    EXPECT_TRUE(bar.WeaponryBadge());
}

TEST(Navigation, EachTutorialCodeDropsTheLastLiftAndLiftsAtMostOneButton) {
    MenuPlayer player;
    Bar bar(player);
    bar.Show();
    constexpr int normal = NavigationController::kButtonSortingOrder;
    constexpr int lifted = NavigationController::kLiftedSortingOrder;
    struct Case {
        int code;
        std::array<int, 3> orders; // store, weaponry, evolve
    };
    // The sequence matters. Code 5 comes straight after 31, so weaponry has to drop in the same
    // step that lifts evolve. Codes 21 and 41, which the store and evolve switches raise, lift
    // nothing and just drop what 2 and 5 had lifted.
    for (const Case& c : {Case{2, {lifted, normal, normal}}, Case{21, {normal, normal, normal}},
                          Case{31, {normal, lifted, normal}}, Case{5, {normal, normal, lifted}},
                          Case{41, {normal, normal, normal}}}) {
        bar.tutorialEvent->RaisedEvent(c.code);
        EXPECT_EQ(bar.Orders(), c.orders) << c.code;
    }
}

TEST(Navigation, TheGemCounterGivesWayToVexiumOnTheEvolvePageOnly) {
    MenuPlayer player;
    Bar bar(player);
    engine::World& world = player.World();
    engine::GameObject& header = world.CreateGameObject("Gems");
    std::array<engine::GameObject*, 4> parts{};
    for (engine::GameObject*& part : parts) {
        part = &world.CreateGameObject("Part", &header.GetTransform());
    }
    engine::Button& button = header.AddComponent<engine::Button>();
    GemsDisplay& gems = header.AddComponent<GemsDisplay>();
    // The first two objects belong to the gem side and the last two to the Vexium side. The button
    // works on the gem side.
    gems.SetSwapObjects(*parts[0], *parts[1], *parts[2], *parts[3], button);
    bar.Navigation().SetGemsDisplay(gems);
    bar.Show();
    // Evolve comes first to make the swap, then Store to prove that leaving the page undoes it.
    for (const int page : {MenuPageIndex::Evolve, MenuPageIndex::Store}) {
        bar.Navigation().ChangePage(page);
        player.Frames(3);
        const bool evolve = page == MenuPageIndex::Evolve;
        EXPECT_EQ(parts[0]->ActiveSelf(), !evolve);
        EXPECT_EQ(parts[1]->ActiveSelf(), !evolve);
        EXPECT_EQ(parts[2]->ActiveSelf(), evolve);
        EXPECT_EQ(parts[3]->ActiveSelf(), evolve);
        EXPECT_EQ(button.Interactable(), !evolve);
    }
}

} // namespace
