#pragma once

#include "engine/core/Object.h"
#include "rewards/FatalityGrid.h"
#include "rewards/TooltipCaller.h"

namespace vexium {

// The trigger of a fatality entry: the tooltip shows the fatality of the entry's grid.
class FatalityTooltipCaller : public TooltipCaller {
public:
    void OnPointerDown(const engine::PointerEventData& eventData) override;

    // Scene set-up.
    void SetFatalityGrid(FatalityGrid& fatalityGrid) { fatalityGrid_ = fatalityGrid; }

private:
    engine::Ref<FatalityGrid> fatalityGrid_;
};

} // namespace vexium
