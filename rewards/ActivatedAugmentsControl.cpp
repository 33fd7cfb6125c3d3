/*
 * Rebuilds the list of gained fatalities and augments each time the component is enabled. Rebuild
 * empties the parent, creates entries from the craft recipes and the run levels, gives their
 * callers to the shared tooltip and then positions them. The caller list's order drives both the
 * tooltip set-up and the layout, so the two must go on using the same list.
 */
#include "rewards/ActivatedAugmentsControl.h"

#include "core/services/ServicesContainer.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "rewards/AugmentCounterForCraft.h"
#include "rewards/AugmentGrid.h"
#include "rewards/CraftFatalityService.h"
#include "rewards/FatalityGrid.h"
#include "rewards/FatalityTooltipCaller.h"
#include "rewards/TooltipRows.h"

namespace vexium {

void ActivatedAugmentsControl::OnEnable() {
    Rebuild();
}

void ActivatedAugmentsControl::Rebuild() {
    engine::GameObject* const parent = parent_.Get();
    if (parent == nullptr) {
        return;
    }
    engine::World& world = GetWorld();
    for (engine::Transform* const child : parent->GetTransform().Children()) {
        world.Destroy(child->GetGameObject());
    }
    entries_.clear();
    AugmentOrFatalityTooltip* const tooltip = tooltip_.Get();
    // The tooltip may still describe an entry that was just destroyed.
    if (tooltip != nullptr) {
        tooltip->Hide();
    }
    const CraftFatalityService* const craft = ServicesContainer::GetService<CraftFatalityService>();
    const AugmentCounterForCraft* const counter = ServicesContainer::GetService<AugmentCounterForCraft>();
    if (craft == nullptr || counter == nullptr) {
        return;
    }
    std::vector<TooltipCaller*> fatalities;
    std::vector<TooltipCaller*> augments;
    for (const FatalityCraftData& recipe : craft->GetFullFatalities()) {
        // A gained recipe becomes a single entry, and the continue keeps its augments from being
        // listed on their own as well.
        if (recipe.IsGained) {
            engine::GameObject& entry = world.Instantiate(fatalityGridPrefab_, &parent->GetTransform());
            if (FatalityGrid* const grid = entry.GetComponent<FatalityGrid>()) {
                grid->Render(recipe.Augments);
            }
            fatalities.push_back(entry.GetComponent<TooltipCaller>());
            continue;
        }
        for (const AugmentType augment : recipe.Augments) {
            const int level = counter->GetAugmentLevel(augment);
            if (level < 1) {
                continue;
            }
            engine::GameObject& entry = world.Instantiate(augmentGridPrefab_, &parent->GetTransform());
            if (AugmentGrid* const grid = entry.GetComponent<AugmentGrid>()) {
                grid->Render(augment, level);
            }
            augments.push_back(entry.GetComponent<TooltipCaller>());
        }
    }
    // Recipes can yield either kind in any order; collecting them apart is what puts the
    // fatalities first.
    std::vector<TooltipCaller*> callers = fatalities;
    callers.insert(callers.end(), augments.begin(), augments.end());
    if (tooltip != nullptr) {
        TooltipRows::InitCallers(callers, *tooltip);
    }
    // Laid out as the tooltips are placed: rows of five cells, fatalities first.
    int cell = 0;
    int row = 0;
    for (TooltipCaller* const caller : callers) {
        // An entry without a caller is left out here and takes up no cell.
        if (caller == nullptr) {
            continue;
        }
        entries_.emplace_back(caller);
        const int width = dynamic_cast<const FatalityTooltipCaller*>(caller) != nullptr ? 2 : 1;
        // A fatality that would cross the row's end moves down whole. After two fatalities cell is
        // 4, and 4 + 2 exceeds 5, so the third starts the next row and the fifth cell stays empty.
        if (cell + width > TooltipRows::kCellsPerRow) {
            cell = 0;
            ++row;
        }
        if (engine::RectTransform* const rect =
                caller->GetGameObject().GetComponent<engine::RectTransform>()) {
            // Gives the entry's centre, measured from the middle of the row. With five cells of
            // 150, a single in cell 0 lies at (0 + 0.5 - 2.5) * 150 = -300, and a fatality there
            // at -225.
            const float x = (static_cast<float>(cell) + 0.5f * static_cast<float>(width) -
                             0.5f * static_cast<float>(TooltipRows::kCellsPerRow)) *
                            CellSize;
            rect->SetAnchoredPosition({x, -static_cast<float>(row) * CellSize});
        }
        cell += width;
    }
}

} // namespace vexium
