#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "rewards/CardSynergyDependenceCell.h"

#include <utility>
#include <vector>

namespace vexium {

// The synergy dependence cells of a card of the older card shop.
class CardSynergyDependenciesController : public engine::Component {
public:
    // Once per controller: every cell is shown.
    void ShowDependenceCells();

    // Template set-up.
    void SetSynergyDependenceCells(std::vector<engine::Ref<CardSynergyDependenceCell>> cells) {
        synergyDependenceCells_ = std::move(cells);
    }

private:
    std::vector<engine::Ref<CardSynergyDependenceCell>> synergyDependenceCells_;
    bool initialized_ = false;
};

} // namespace vexium
