#pragma once

#include "rewards/AugmentOrFatalityTooltip.h"
#include "rewards/TooltipCaller.h"

#include <vector>

namespace vexium {

// How the pause panel's list of gains places the tooltip of each entry. The entries fill rows of
// five cells, fatalities first, a fatality taking two cells and an augment one; an entry that does
// not fit in the rest of a row starts the next. An augment in a row's first cell shows its tooltip
// on the right, one in the last cell on the left, so the tooltip stays on the panel; every other
// entry keeps the default place.
class TooltipRows {
public:
    static constexpr int kCellsPerRow = 5;

    TooltipRows() = delete;

    // Binds every caller (in list order, fatalities first) to the tooltip and chooses its place.
    static void InitCallers(const std::vector<TooltipCaller*>& callers, AugmentOrFatalityTooltip& tooltip);
};

} // namespace vexium
