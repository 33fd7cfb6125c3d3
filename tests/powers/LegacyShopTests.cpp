// The older card shop's pieces that read the synergies: the fatality description panel with its
// cells, the level pips, and a card hiding when another is chosen.

#include "rewards/LevelUpRun.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "powers/legacyshop/FatalityDescriptionPanel.h"
#include "powers/synergies/SynergiesDependenciesContainerService.h"
#include "rewards/AugmentDependencyCell.h"
#include "rewards/AugmentGridCell.h"
#include "rewards/CardSynergyDependenciesController.h"
#include "rewards/InGameShopController.h"
#include "rewards/ShopCardItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vexium;
using levelup_test::LevelUpRun;

namespace {

// Builds the older shop's pieces from bare game objects and reads what they show from active flags
// and sprite names. Cell assembles a dependency cell with three level pips and returns pointers to
// its parts, which the panel test and the pip test both use. The panel gets four such cells, a
// picture and a shop whose selected cards set the levels, while the card test joins two cards to
// one channel and raises it.
struct CellParts {
    AugmentDependencyCell* cell = nullptr;
    engine::GameObject* selected = nullptr;
    engine::GameObject* shadow = nullptr;
    engine::Image* background = nullptr;
    engine::Image* icon = nullptr;
    std::vector<engine::GameObject*> pips;
};

class LegacyShop : public LevelUpRun {
protected:
    engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        return World().CreateGameObject(name, &parent.GetTransform());
    }
    // The world owns the objects made here; the returned pointers only look at them and hold as
    // long as those objects live.
    CellParts Cell(engine::GameObject& parent, int index) {
        CellParts parts;
        engine::GameObject& root = Child(parent, "Cell" + std::to_string(index));
        parts.selected = &Child(root, "Selected");
        parts.shadow = &Child(root, "Shadow");
        parts.background = &Child(root, "Background").AddComponent<engine::Image>();
        parts.icon = &Child(root, "Icon").AddComponent<engine::Image>();
        AugmentGridCell& grid = Child(root, "Pips").AddComponent<AugmentGridCell>();
        std::vector<engine::Ref<engine::GameObject>> pips;
        for (int i = 0; i < 3; ++i) {
            parts.pips.push_back(&Child(grid.GetGameObject(), "Pip"));
            // The grid gets references to the same pips that CellParts points to, so a test sees
            // what the grid switches on or off.
            pips.emplace_back(*parts.pips.back());
        }
        grid.SetAugmentLevelPips(std::move(pips));
        parts.cell = &root.AddComponent<AugmentDependencyCell>();
        // Given last, once all the parts exist.
        parts.cell->SetSceneObjects({*parts.selected, *parts.shadow, *parts.background, *parts.icon, grid});
        return parts;
    }
    static int PipsShown(const CellParts& parts) {
        int shown = 0;
        for (const engine::GameObject* const pip : parts.pips) {
            shown += pip->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(LegacyShop, ThePanelShowsTheRecipeOfTheAugmentWithItsCardLevelsAndTheFatalitysPicture) {
    engine::GameObject& root = World().CreateGameObject("FatalityDescriptionPanel");
    std::vector<CellParts> cells;
    std::vector<engine::Ref<AugmentDependencyCell>> refs;
    // One cell for each of the four augments in a recipe.
    for (int i = 0; i < 4; ++i) {
        cells.push_back(Cell(root, i));
        refs.emplace_back(*cells.back().cell);
    }
    engine::Image& picture = Child(root, "Picture").AddComponent<engine::Image>();
    InGameShopController& shop = Child(root, "Shop").AddComponent<InGameShopController>();
    const SynergiesDependenciesContainerService& dependencies =
        *ServicesContainer::GetService<SynergiesDependenciesContainerService>();
    // front() needs a list that isn't empty, so this relies on ToxicVenom having at least one
    // card.
    const PowerUpCardType venomCard = dependencies.GetAugmentCardDependence(AugmentType::ToxicVenom).front();
    // The same card is entered three times. Only ToxicVenom's cell may fill from it, and its level
    // has to stop at the three pips.
    shop.selectedCards = {{venomCard, "", 2, 3, ""}, {venomCard, "", 2, 3, ""}, {venomCard, "", 2, 3, ""}};
    FatalityDescriptionPanel& panel = root.AddComponent<FatalityDescriptionPanel>();
    // Everything is handed over before the setup call, which writes to the cells and the picture.
    panel.SetSceneObjects({picture, refs, shop});

    panel.SetupFatalityDescription(AugmentType::ToxicVenom);
    EXPECT_EQ(picture.SpriteId(), "FatalitySupremacy");
    // The augments in the order of the cells: the panel fills cell i from the recipe's entry i.
    const AugmentType recipe[] = {AugmentType::ExplodingEnemy, AugmentType::ToxicVenom,
                                  AugmentType::KillerDrone, AugmentType::BrainDerailer};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CellParts& cell = cells[i];
        // Only the cell of the augment being described is marked as selected. The other three show
        // their icons but no pips, as none of their cards was picked.
        const bool own = recipe[i] == AugmentType::ToxicVenom;
        EXPECT_EQ(cell.icon->SpriteId(), "Augment" + EnumExtensions::NameOf(recipe[i]));
        EXPECT_FALSE(cell.background->SpriteId().empty());
        EXPECT_TRUE(cell.shadow->ActiveSelf()) << "no synergy reaches the top tier without cards";
        EXPECT_EQ(cell.selected->ActiveSelf(), own) << i;
        EXPECT_EQ(PipsShown(cell), own ? 3 : 0) << "two picks of its card twice reach 3 and stop there";
    }

    // Cleared so that the message checked below can only come from the next call.
    log_.Clear();
    panel.SetupFatalityDescription(AugmentType::None);
    EXPECT_TRUE(log_.Contains("<color=red>None fatality not found!"));
}

TEST_F(LegacyShop, LevelPipsShowUpToTheLevelAndNoneBelowZero) {
    engine::GameObject& root = World().CreateGameObject("Root");
    const CellParts cell = Cell(root, 0);
    // CellParts keeps no pointer to the grid, so it is reached through the parent of the first
    // pip.
    AugmentGridCell& grid =
        *cell.pips.front()->GetTransform().Parent()->GetGameObject().GetComponent<AugmentGridCell>();
    // One grid goes through all the levels in turn. -1 shows none, like 0, and 5 shows the three
    // pips there are.
    for (const auto& [level, shown] : {std::pair{-1, 0}, std::pair{0, 0}, std::pair{2, 2}, std::pair{5, 3}}) {
        grid.RefreshLevel(level);
        EXPECT_EQ(PipsShown(cell), shown) << level;
    }
}

TEST_F(LegacyShop, AChosenCardHidesEveryOtherCardAndTheCardsShowTheirDependenceCellsOnce) {
    // Both cards listen to this one channel, so raising it once reaches the two of them.
    auto channel = std::make_shared<EventCardSelected>();
    // Builds one card and hands back its container and dependence cell through the two pointer
    // references.
    const auto card = [&](bool selected, engine::GameObject*& container, engine::GameObject*& dependence) {
        engine::GameObject& root = World().CreateGameObject("Card");
        // The card is put together while inactive and switched on at the end, so whatever it does
        // on becoming active finds its channel, controller and container already set.
        root.SetActive(false);
        container = &Child(root, "Container");
        dependence = &Child(root, "Dependence");
        // Hidden at first, so finding it active later shows that the card switched it on.
        dependence->SetActive(false);
        CardSynergyDependenciesController& controller =
            root.AddComponent<CardSynergyDependenciesController>();
        controller.SetSynergyDependenceCells({dependence->AddComponent<CardSynergyDependenceCell>()});
        ShopCardItem& item = root.AddComponent<ShopCardItem>();
        item.SetSceneObjects({channel, controller, nullptr, *container});
        item.SetSelected(selected);
        root.SetActive(true);
    };
    engine::GameObject* chosenContainer = nullptr;
    engine::GameObject* chosenDependence = nullptr;
    engine::GameObject* otherContainer = nullptr;
    engine::GameObject* otherDependence = nullptr;
    card(true, chosenContainer, chosenDependence);
    card(false, otherContainer, otherDependence);
    EXPECT_TRUE(chosenDependence->ActiveSelf());
    EXPECT_TRUE(otherDependence->ActiveSelf());
    // No card is passed along, so what sets the two apart is the selected flag each was given: the
    // chosen one keeps its container and the other hides it.
    channel->RaisedEvent(nullptr);
    EXPECT_TRUE(chosenContainer->ActiveSelf());
    EXPECT_FALSE(otherContainer->ActiveSelf());
}

} // namespace
