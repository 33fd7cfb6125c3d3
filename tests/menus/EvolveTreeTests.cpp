// The evolve page's perk tree: which nodes are open and bought, their red dots, the tooltips with
// their buy buttons and prices, purchases for coins and Vexium, the tutorial's free first perk and
// the scroll to the lowest node not yet bought.

#include "menus/MenuPlayer.h"

#include "composition/EvolvePageScene.h"
#include "core/events/ListenerToken.h"
#include "core/ui/AffordabilityTint.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/GameAssets.h"
#include "menus/evolve/EvolveMenuController.h"
#include "menus/evolve/LevelTreeItemController.h"
#include "menus/evolve/LevelTreeNodeState.h"
#include "menus/notenough/NotEnoughResources.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialTriggerCodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vexium;
using menu_test::MenuPlayer;

namespace {

// Three nodes: a free-standing first one, a second one from level 7 with an advanced perk, and a
// third one of the first node's perk.
std::shared_ptr<const LevelTreeConfigSO> SmallTree() {
    LevelTreeConfigSO tree;
    // The tooltips show these numbers as percentages: 5 for Health becomes "+5%" and 10 for
    // HealthFromHearts becomes "+10%".
    tree.statsMultipliers = {{5, TreePerks::Health}, {2, TreePerks::Speed}};
    tree.advancedStatsMultipliers = {{10, TreePerksAdvanced::HealthFromHearts}};
    // After its two texts an item gives the perk, the perk level it sells, the account level it
    // needs, its coin price and its advanced perks. An advanced perk ends with its level, its coin
    // price and its Vexium price, here 1, 300 and 50. The first and third items sell levels 1 and
    // 2 of the same perk, and several tests rely on that.
    tree.levelItems = {
        {"Tough skin", "More health.", TreePerks::Health, 1, 5, 100, {}},
        {"Quick feet",
         "Faster steps.",
         TreePerks::Speed,
         1,
         7,
         200,
         {{"Big hearts", "Hearts heal more.", TreePerksAdvanced::HealthFromHearts, 1, 300, 50}}},
        {"Tougher skin", "More health.", TreePerks::Health, 2, 8, 400, {}},
    };
    return std::make_shared<const LevelTreeConfigSO>(std::move(tree));
}

// Sets exact amounts whatever the player holds: the whole balance is spent first and the wanted
// sum credited after it. With 150 asked for, the player ends up with 150 and not with 150 on top
// of the old coins.
void SetWallet(MenuPlayer& player, int coins, int vexiums) {
    DataController& hub = player.Hub();
    hub.CoinsSpend(hub.Progress().CurrentCoinsAmount);
    hub.CoinsRewarded(coins, true);
    hub.VexiumsSpend(hub.Progress().CurrentVexiumsAmount);
    hub.VexiumsRewarded(vexiums, true);
}

// The evolve page as the menu builds it, on a player at a tutorial step.
class EvolvePage {
public:
    // Step 5.1, the default, is one at which the first perk is not free, so tests that name no
    // step see the ordinary purchase. The constructor builds the page but leaves it closed; tests
    // set wallet, level and perks first and then call Open.
    explicit EvolvePage(std::shared_ptr<const LevelTreeConfigSO> tree, int stage = 5, int subStage = 1) {
        // The tree is handed over before BuildEvolvePage runs at the end, since the page's nodes
        // are made from it.
        player.Evolve().SetConfigSO(std::move(tree));
        engine::World& world = player.World();
        engine::GameObject& services = world.CreateGameObject("Services");
        TutorialControlService& tutorial = services.AddComponent<TutorialControlService>();
        tutorial.InitializeService();
        // The step is set and the service registered before the page is built or opened, so the
        // page meets the tutorial at the wanted step.
        tutorial.ChangeActiveStage(stage, subStage);
        ServicesContainer::AddService(tutorial);
        // Both listeners capture this and write to its vectors, so the object must stay at the
        // address where it was constructed.
        assets_->tutorialTriggerEvent->event.AddListener(
            token_, [this](const void*, int code) { codes.push_back(code); });
        assets_->updateBadgesChannel->onEvent->AddListener(
            token_, [this](int value) { badgeRaises.push_back(value); });

        engine::GameObject& canvas = engine::CreateUiObject(world, "MenuCanvas");
        canvas.AddComponent<engine::Canvas>();
        engine::CanvasScaler& scaler = canvas.AddComponent<engine::CanvasScaler>();
        scaler.SetReferenceResolution({1080.0f, 1460.0f});
        // The resource prompt, with the sections a purchase here can open.
        engine::GameObject& promptObject = world.CreateGameObject("NotEnoughResources");
        NotEnoughResources::SceneObjects sections;
        sections.mainContainer = world.CreateGameObject("Prompt", &promptObject.GetTransform());
        sections.coinsContainer = world.CreateGameObject("Coins", &sections.mainContainer->GetTransform());
        sections.vexiumsContainer =
            world.CreateGameObject("Vexiums", &sections.mainContainer->GetTransform());
        promptObject.AddComponent<NotEnoughResources>().SetSceneObjects(sections);
        // The same containers that the prompt switches are kept here, which lets Prompt read what
        // it shows without asking the prompt itself.
        prompt_ = sections;
        page_ = &engine::CreateUiObject(world, "EvolvePage", &canvas.GetTransform());
        engine::EnsureRectTransform(*page_).StretchToParent();
        // Switched off before the page is built, so that Open is what first turns it on, with the
        // player already in the state the test wants.
        page_->SetActive(false);
        BuildEvolvePage(world, *assets_, *page_);
    }

    // The three frames let the page update before a test reads it. Opening again after Close takes
    // the same path, which is how the scroll test makes the page look at new purchases.
    void Open() {
        page_->SetActive(true);
        player.Frames(3);
    }
    void Close() { page_->SetActive(false); }

    EvolveMenuController& Page() { return *page_->GetComponent<EvolveMenuController>(); }
    LevelTreeItemController& Node(int index) {
        // The checked at() throws on an index beyond the tree, where operator[] would read past
        // the end.
        return *Page().Nodes().at(static_cast<std::size_t>(index)).Get();
    }
    // Paths start at the node's own object. A path that leads nowhere gives null, which Shown and
    // Text handle; TextColor does not and needs a part that exists.
    engine::GameObject* Part(int node, std::string_view path) {
        engine::Transform* const found = Node(node).GetGameObject().GetTransform().Find(path);
        return found != nullptr ? &found->GetGameObject() : nullptr;
    }
    bool Shown(int node, std::string_view path) {
        engine::GameObject* const part = Part(node, path);
        // The parents count too: a buy button that is active itself is still not shown while its
        // tooltip is closed.
        return part != nullptr && part->ActiveInHierarchy();
    }
    std::string Text(int node, std::string_view path) {
        engine::GameObject* const part = Part(node, path);
        // Hidden parts are read as well, so a test can check a price whose button is not on the
        // screen.
        return part != nullptr ? part->GetComponent<engine::Text>()->GetText() : "<none>";
    }
    engine::Color TextColor(int node, std::string_view path) {
        return Part(node, path)->GetComponent<engine::Text>()->GetColor();
    }
    // A tap on a shown button of the node; false when it is hidden or not there.
    bool Tap(int node, std::string_view path) {
        if (!Shown(node, path)) {
            return false;
        }
        // The click event is invoked directly, without a pointer or a hit test. The check above is
        // therefore what stops a test from pressing something the player could not see.
        Part(node, path)->GetComponent<engine::Button>()->onClick.Invoke();
        player.Frames(1);
        return true;
    }
    bool TooltipShown(int node) { return Shown(node, "Tooltip"); }
    // The section of the resource prompt shown, "none" while it is hidden.
    std::string Prompt() {
        if (!prompt_.mainContainer->ActiveSelf()) {
            return "none";
        }
        // The "?" stands for an open prompt with neither section on, so that state matches none of
        // the answers the tests expect.
        return prompt_.coinsContainer->ActiveSelf()     ? "coins"
               : prompt_.vexiumsContainer->ActiveSelf() ? "vexiums"
                                                        : "?";
    }
    // Clicks the tree's own button, away from the nodes. Unlike Tap it runs no frame, so the
    // caller has to step one before looking at the tooltips.
    bool TapGlass() { return engine::ClickButton(player.World(), "EvolveTree"); }

    // Declared first, so it is ready when the constructor takes the world from it, and it is
    // destroyed after all the other members.
    MenuPlayer player;
    std::vector<int> codes;
    std::vector<int> badgeRaises;

private:
    std::shared_ptr<const GameAssets> assets_ = GameAssets::CreateDefault();
    engine::GameObject* page_ = nullptr;
    NotEnoughResources::SceneObjects prompt_;
    // As the last member it is destroyed first, while the assets, the vectors and the player are
    // still there.
    ListenerToken token_;
};

// The buy button lies inside the tooltip and serves both perks of a node, so one of the two perk
// buttons has to be tapped before it.
constexpr const char* kBuy = "Tooltip/TooltipButton";
constexpr const char* kBasic = "PerkButton";
constexpr const char* kAdvanced = "AdvancedPerk/AdvancedPerkButton";

TEST(EvolveTree, NodesOpenInOrderAndTheirDotsFollowTheWallet) {
    const std::shared_ptr<const LevelTreeConfigSO> tree = SmallTree();
    const std::vector<LevelItem>& items = tree->levelItems;
    struct Case {
        const char* what;
        int accountLevel, health, speed, heartsPerk, coins, vexiums;
        int node;
        bool open, bought, advancedBuyable, badge, advancedBadge;
    };
    // The six numbers are the account level, the Health, Speed and heart perk levels, the coins
    // and the Vexium, followed by the node's index. Rows come in pairs that differ in little: 99
    // coins against 100, or 49 Vexium against 50, turns a dot on.
    const Case cases[] = {
        {"the first node is open at any level", 1, 0, 0, 0, 100, 0, 0, true, false, false, true, false},
        {"a dot needs the price", 1, 0, 0, 0, 99, 0, 0, true, false, false, false, false},
        {"a bought node shows no dot", 9, 1, 0, 0, 1000, 0, 0, true, true, false, false, false},
        {"below the node's level", 6, 1, 0, 0, 1000, 500, 1, false, false, false, false, false},
        {"the node before not bought", 20, 0, 0, 0, 1000, 500, 1, false, false, false, false, false},
        {"level and the node before", 7, 1, 0, 0, 200, 500, 1, true, false, false, true, false},
        {"the advanced perk waits for the node's own", 7, 1, 0, 0, 1000, 500, 1, true, false, false, true,
         false},
        {"the advanced perk asks for both prices", 7, 1, 1, 0, 300, 49, 1, true, true, true, false, false},
        {"both prices covered", 7, 1, 1, 0, 300, 50, 1, true, true, true, false, true},
        {"the advanced perk bought", 7, 1, 1, 1, 1000, 500, 1, true, true, false, false, false},
        {"a later node of the same perk", 8, 1, 1, 0, 1000, 0, 2, true, false, false, true, false},
        {"its own level taken by the first node", 8, 2, 1, 0, 1000, 0, 2, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        MenuPlayer player;
        player.Evolve().SetConfigSO(tree);
        // Each call adds one level and asks no price, so the wallet of the case is left out of it.
        for (int i = 0; i < c.health; ++i) {
            player.Evolve().SubmitPerkLevelByType(TreePerks::Health);
        }
        for (int i = 0; i < c.speed; ++i) {
            player.Evolve().SubmitPerkLevelByType(TreePerks::Speed);
        }
        for (int i = 0; i < c.heartsPerk; ++i) {
            player.Evolve().SubmitAdvancedPerkLevelByType(TreePerksAdvanced::HealthFromHearts);
        }
        const LevelItem none;
        // The first node has none before it, so an empty item takes that place, and the index
        // passed on tells the two situations apart.
        const LevelItem& previous = c.node == 0 ? none : items[static_cast<std::size_t>(c.node - 1)];
        const LevelItem& node = items[static_cast<std::size_t>(c.node)];
        const LevelTreeNodeState state =
            LevelTreeNodeState::Of(node, c.node, previous, player.Evolve(), c.accountLevel);
        EXPECT_EQ(state.open, c.open) << c.what;
        // Bought follows from the perk's level and not from a record of the node: with Health at 2
        // the third node, which sells level 2, counts as bought.
        EXPECT_EQ(state.basicBought, c.bought) << c.what;
        EXPECT_EQ(state.advancedBuyable, c.advancedBuyable) << c.what;
        EXPECT_EQ(state.BasicBadge(node, c.coins), c.badge) << c.what;
        // The advanced dot needs both prices at once: 300 coins with 49 Vexium give none, although
        // the perk can already be bought by its rule.
        EXPECT_EQ(state.AdvancedBadge(node, c.coins, c.vexiums), c.advancedBadge) << c.what;
    }
}

TEST(EvolveTree, TheTreeIsBuiltFirstNodeLowestAndDrawnLast) {
    EvolvePage page(SmallTree());
    // 150 coins cover the first node's 100, and level 6 is one short of the second node's 7, so
    // one node is open with a dot and the next is closed without one.
    SetWallet(page.player, 150, 0);
    page.player.SetLevel(6);
    page.Open();
    ASSERT_EQ(page.Page().Nodes().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Nodes 0, 1 and 2 sit at sibling places 2, 1 and 0. Later siblings are drawn over earlier
        // ones, so a lower node covers the one above it where they overlap.
        EXPECT_EQ(page.Node(i).GetGameObject().GetTransform().GetSiblingIndex(), 2 - i);
    }
    EXPECT_LT(engine::EnsureRectTransform(page.Node(0).GetGameObject()).AnchoredPosition().y,
              engine::EnsureRectTransform(page.Node(1).GetGameObject()).AnchoredPosition().y);
    // Connectors, advanced perks, the account level of a node with one, the dots and the looks.
    EXPECT_FALSE(page.Shown(0, "LeftBar"));
    EXPECT_TRUE(page.Shown(1, "LeftBar"));
    EXPECT_FALSE(page.Shown(0, "AdvancedPerk"));
    EXPECT_TRUE(page.Shown(1, "AdvancedPerk"));
    EXPECT_EQ(page.Text(1, "LevelText"), "Lvl. 7");
    EXPECT_TRUE(page.Shown(0, "PerkButton/Badge"));
    EXPECT_FALSE(page.Shown(1, "PerkButton/Badge"));
    // The picture's name ends in "Locked" until the perk is bought, even on an open node that the
    // player can pay for.
    EXPECT_EQ(page.Part(0, "PerkButton/PerkIcon")->GetComponent<engine::Image>()->SpriteId(),
              "PerkHealthLocked");
    EXPECT_FALSE(page.Shown(0, "TutorialHand"));
    EXPECT_EQ(page.Node(0).GetGameObject().GetComponent<engine::Canvas>()->SortingOrder(),
              LevelTreeItemController::kSortingOrder);
}

TEST(EvolveTree, TooltipsTellTheRuleAndOnlyOneStaysOpen) {
    EvolvePage page(SmallTree());
    // Chosen to give both outcomes: the first node can be paid for, while the second lacks a level
    // and 50 coins, and its advanced perk lacks 150 coins and 40 Vexium.
    SetWallet(page.player, 150, 10);
    page.player.SetLevel(6);
    page.Open();

    ASSERT_TRUE(page.Tap(0, kBasic));
    EXPECT_TRUE(page.TooltipShown(0));
    EXPECT_EQ(page.Text(0, "Tooltip/TooltipPerkName"), "Tough skin");
    EXPECT_EQ(page.Text(0, "Tooltip/TooltipPerkStatMultiplier"), "+5%");
    EXPECT_EQ(page.Text(0, "Tooltip/TooltipButton/TooltipButtonPrice"), "100");
    EXPECT_EQ(page.TextColor(0, "Tooltip/TooltipButton/TooltipButtonPrice"), engine::Color::White());
    EXPECT_TRUE(page.Shown(0, kBuy));
    EXPECT_FALSE(page.Shown(0, "Tooltip/RequiredLevelText"));
    // The tooltip is the same object for both kinds of perk, so the Vexium price has to be put
    // away for a basic one.
    EXPECT_FALSE(page.Shown(0, "Tooltip/TooltipButton/VexiumPrice"));
    EXPECT_EQ(page.Part(0, "Tooltip")->GetTransform().LocalPosition().x,
              LevelTreeItemController::kBasicTooltipX);

    // A node above the account level: its level and no button, and the first tooltip closes.
    ASSERT_TRUE(page.Tap(1, kBasic));
    EXPECT_FALSE(page.TooltipShown(0));
    EXPECT_TRUE(page.TooltipShown(1));
    EXPECT_FALSE(page.Shown(1, kBuy));
    EXPECT_TRUE(page.Shown(1, "Tooltip/RequiredLevelText"));
    EXPECT_EQ(page.Text(1, "Tooltip/RequiredLevelText"), "Required Lvl.7");
    // The price is tinted because 200 is more than 150, even though the button that carries it is
    // hidden at this account level.
    EXPECT_EQ(page.TextColor(1, "Tooltip/TooltipButton/TooltipButtonPrice"), kUnaffordablePrice);

    // The advanced perk before its node's own: the level again, both prices, tinted.
    ASSERT_TRUE(page.Tap(1, kAdvanced));
    EXPECT_TRUE(page.TooltipShown(1));
    EXPECT_TRUE(page.Node(1).TooltipShowsAdvanced());
    EXPECT_EQ(page.Part(1, "Tooltip")->GetTransform().LocalPosition().x,
              LevelTreeItemController::kAdvancedTooltipX);
    EXPECT_EQ(page.Text(1, "Tooltip/TooltipPerkName"), "Big hearts");
    EXPECT_EQ(page.Text(1, "Tooltip/TooltipPerkStatMultiplier"), "+10%");
    EXPECT_FALSE(page.Shown(1, kBuy));
    EXPECT_TRUE(page.Shown(1, "Tooltip/RequiredLevelText"));
    // ActiveSelf is asked here because the button above it is hidden; Shown would answer false
    // although the price has been switched on for the advanced perk.
    EXPECT_TRUE(page.Part(1, "Tooltip/TooltipButton/VexiumPrice")->ActiveSelf());
    EXPECT_EQ(page.Text(1, "Tooltip/TooltipButton/VexiumPrice/TooltipButtonPriceVexium"), "50");
    EXPECT_EQ(page.TextColor(1, "Tooltip/TooltipButton/VexiumPrice/TooltipButtonPriceVexium"),
              kUnaffordablePrice);
    EXPECT_EQ(page.Text(1, "Tooltip/TooltipButton/TooltipButtonPrice"), "300");

    ASSERT_TRUE(page.TapGlass());
    page.player.Frames(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(page.TooltipShown(i)) << i;
    }
}

TEST(EvolveTree, ABasicPerkIsBoughtForItsCoinsAndOnlyOnce) {
    EvolvePage page(SmallTree());
    SetWallet(page.player, 150, 0);
    page.player.SetLevel(7);
    page.Open();

    ASSERT_TRUE(page.Tap(0, kBasic));
    ASSERT_TRUE(page.Tap(0, kBuy));
    EXPECT_EQ(page.player.Evolve().GetPerkLevelByType(TreePerks::Health), 1);
    EXPECT_EQ(page.player.Hub().Progress().CurrentCoinsAmount, 50);
    // A purchase raises the badge channel once. The list is compared as a whole, so a second raise
    // would fail as well.
    EXPECT_EQ(page.badgeRaises, std::vector<int>{0});
    EXPECT_FALSE(page.TooltipShown(0));
    EXPECT_TRUE(page.Shown(0, "PerkButton/UpgradeEffect"));
    EXPECT_EQ(page.Part(0, "PerkButton/PerkIcon")->GetComponent<engine::Image>()->SpriteId(), "PerkHealth");
    EXPECT_FALSE(page.Shown(0, "PerkButton/Badge"));
    // The effect plays out by itself; sixty frames are enough for it to be hidden again.
    page.player.Frames(60);
    EXPECT_FALSE(page.Shown(0, "PerkButton/UpgradeEffect"));

    // The next node opened with the purchase; a second press of a bought node's button takes
    // nothing, so the third node (the same perk) is not bought through it.
    ASSERT_TRUE(page.Tap(1, kBasic));
    EXPECT_TRUE(page.Shown(1, kBuy));
    // The node is called directly because its tooltip has closed and Tap would refuse. The 50
    // coins left would not cover the price either, so it is the prompt staying closed below that
    // shows the node refuses before any price is asked.
    page.Node(0).PurchasePerk(false);
    EXPECT_EQ(page.player.Evolve().GetPerkLevelByType(TreePerks::Health), 1);
    EXPECT_EQ(page.player.Hub().Progress().CurrentCoinsAmount, 50);

    // Short of coins: the coins prompt, and nothing is spent, bought or raised.
    EXPECT_EQ(page.Prompt(), "none");
    ASSERT_TRUE(page.Tap(1, kBuy));
    // The node is open at level 7, so only the price stands in the way: 200 against the 50 coins
    // left.
    EXPECT_EQ(page.Prompt(), "coins");
    EXPECT_EQ(page.player.Evolve().GetPerkLevelByType(TreePerks::Speed), 0);
    EXPECT_EQ(page.player.Hub().Progress().CurrentCoinsAmount, 50);
    EXPECT_EQ(page.badgeRaises, std::vector<int>{0});
}

TEST(EvolveTree, AnAdvancedPerkTakesCoinsAndVexiumTogether) {
    struct Case {
        int coins, vexiums;
        bool bought;
        const char* prompt;
    };
    // Coins are asked first: short of both, the coins prompt opens.
    const Case cases[] = {{299, 10, false, "coins"},
                          {299, 50, false, "coins"},
                          {300, 49, false, "vexiums"},
                          {300, 50, true, "none"}};
    for (const Case& c : cases) {
        EvolvePage page(SmallTree());
        page.player.SetLevel(7);
        // The advanced perk can be bought only after the node's own Speed perk, and that node
        // opens only after the Health perk before it.
        page.player.Evolve().SubmitPerkLevelByType(TreePerks::Health);
        page.player.Evolve().SubmitPerkLevelByType(TreePerks::Speed);
        // The wallet is set to the exact prices or one below them, 299 against 300 coins and 49
        // against 50 Vexium, so the limit itself is tested.
        SetWallet(page.player, c.coins, c.vexiums);
        page.Open();
        ASSERT_TRUE(page.Tap(1, kAdvanced));
        ASSERT_TRUE(page.Tap(1, kBuy));
        const DataController& hub = page.player.Hub();
        EXPECT_EQ(page.player.Evolve().GetAdvancedPerkLevelByType(TreePerksAdvanced::HealthFromHearts),
                  c.bought ? 1 : 0)
            << c.coins << "/" << c.vexiums;
        // It is all or nothing: at 300 coins and 49 Vexium the coins would do, yet all 300 stay.
        // Vexium must therefore be checked before the coins are spent.
        EXPECT_EQ(hub.Progress().CurrentCoinsAmount, c.bought ? 0 : c.coins);
        EXPECT_EQ(hub.Progress().CurrentVexiumsAmount, c.bought ? 0 : c.vexiums);
        EXPECT_EQ(page.Prompt(), c.prompt) << c.coins << "/" << c.vexiums;
        EXPECT_EQ(page.Part(1, "AdvancedPerk/AdvancedPerkButton/AdvancedPerkIcon")
                      ->GetComponent<engine::Image>()
                      ->SpriteId(),
                  c.bought ? "PerkHealthFromHearts" : "PerkHealthFromHeartsLocked");
    }
}

TEST(EvolveTree, TheTutorialsFirstPerkIsFreeEvenToAShortPlayer) {
    struct Case {
        int stage, subStage;
        bool lifted;
    };
    // The free perk belongs to steps 4.1 and 4.2. The other rows are the step just after them, one
    // of an earlier stage with the same second number, and the page's default step.
    const Case cases[] = {{4, 1, true}, {4, 2, true}, {4, 3, false}, {3, 2, false}, {5, 1, false}};
    for (const Case& c : cases) {
        EvolvePage page(SmallTree(), c.stage, c.subStage);
        // 20 coins do not cover the node's price of 100, so a perk gained here can only have been
        // given, and a refused one opens the coins prompt.
        SetWallet(page.player, 20, 0);
        page.player.SetLevel(5);
        page.Open();
        const std::string step = std::to_string(c.stage) + "." + std::to_string(c.subStage);
        engine::Canvas& canvas = *page.Node(0).GetGameObject().GetComponent<engine::Canvas>();
        // A larger order of its own lets the node be drawn above what usually covers it while the
        // tutorial points at it.
        EXPECT_EQ(canvas.SortingOrder(), c.lifted ? LevelTreeItemController::kLiftedSortingOrder
                                                  : LevelTreeItemController::kSortingOrder)
            << step;
        EXPECT_EQ(page.Shown(0, "TutorialHand"), c.lifted) << step;
        // The same tap has two results: on a lifted node it takes the perk at once, without a
        // tooltip, and elsewhere it just opens the tooltip.
        ASSERT_TRUE(page.Tap(0, kBasic));
        if (c.lifted) {
            EXPECT_EQ(page.player.Evolve().GetPerkLevelByType(TreePerks::Health), 1) << step;
            EXPECT_EQ(page.player.Hub().Progress().CurrentCoinsAmount, 20) << step;
            // The code is raised exactly once, since the whole list is compared.
            EXPECT_EQ(page.codes, std::vector<int>{TutorialTriggerCodes::FirstPerkTaken}) << step;
            EXPECT_EQ(canvas.SortingOrder(), LevelTreeItemController::kSortingOrder) << step;
            EXPECT_FALSE(page.Shown(0, "TutorialHand")) << step;
            EXPECT_FALSE(page.TooltipShown(0)) << step;
            EXPECT_EQ(page.Prompt(), "none") << step;
        } else {
            // Off the tutorial the tap opens the tooltip, and the price is asked.
            EXPECT_TRUE(page.TooltipShown(0)) << step;
            ASSERT_TRUE(page.Tap(0, kBuy));
            EXPECT_EQ(page.player.Evolve().GetPerkLevelByType(TreePerks::Health), 0) << step;
            EXPECT_EQ(page.Prompt(), "coins") << step;
            EXPECT_TRUE(page.codes.empty()) << step;
        }
    }
}

TEST(EvolveTree, OpeningThePageScrollsToTheLowestNodeNotBought) {
    std::shared_ptr<const LevelTreeConfigSO> tall = [] {
        LevelTreeConfigSO tree;
        for (int i = 0; i < 12; ++i) {
            // Twelve nodes sell levels 1 to 12 of one perk, so Health at level n means that the
            // lowest n nodes are bought and the next target is easy to work out.
            tree.levelItems.push_back({"Tough skin", "More health.", TreePerks::Health, i + 1, 5, 10, {}});
        }
        return std::make_shared<const LevelTreeConfigSO>(std::move(tree));
    }();
    EvolvePage page(tall);
    page.Open();
    engine::ScrollRect& scroll = *engine::FindUi<engine::ScrollRect>(page.player.World(), "EvolveTree");
    // The scroll is given sixty frames to come to rest, so the position read is where it ends and
    // not one on the way.
    page.player.Frames(60);
    const float atStart = scroll.VerticalNormalizedPosition();

    for (int i = 0; i < 8; ++i) {
        page.player.Evolve().SubmitPerkLevelByType(TreePerks::Health);
    }
    // The target is chosen when the page opens, so it has to be closed and opened again to take in
    // the levels added meanwhile.
    page.Close();
    page.Open();
    page.player.Frames(60);
    const float atNinth = scroll.VerticalNormalizedPosition();
    // With eight levels bought the target is the ninth node. The position grows towards the top,
    // and the margin of 0.3 rules out a view that barely moved.
    EXPECT_GT(atNinth, atStart + 0.3f);

    // With the whole tree bought the view stays where it is.
    for (int i = 0; i < 4; ++i) {
        // Four more levels make twelve, so no node is left to scroll to.
        page.player.Evolve().SubmitPerkLevelByType(TreePerks::Health);
    }
    page.Close();
    page.Open();
    page.player.Frames(60);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), atNinth);
}

} // namespace
