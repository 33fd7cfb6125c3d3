/*
 * Switches on a card's dependence cells at the first call and ignores later calls, so the cells
 * have to be set before it.
 */
#include "rewards/CardSynergyDependenciesController.h"

#include "engine/core/GameObject.h"

namespace vexium {

void CardSynergyDependenciesController::ShowDependenceCells() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    for (const engine::Ref<CardSynergyDependenceCell>& cell : synergyDependenceCells_) {
        if (CardSynergyDependenceCell* const shown = cell.Get()) {
            shown->GetGameObject().SetActive(true);
        }
    }
}

} // namespace vexium
