/*
 * Walks the list once, binding each entry and working out its cell in the row to choose the
 * tooltip's side.
 */
#include "rewards/TooltipRows.h"

#include "rewards/FatalityTooltipCaller.h"

namespace vexium {

void TooltipRows::InitCallers(const std::vector<TooltipCaller*>& callers, AugmentOrFatalityTooltip& tooltip) {
    // The last cell taken in the current row. After one fatality it is 2; three augments take 3, 4
    // and 5, and a fourth starts the next row at 1.
    int cell = 0;
    for (TooltipCaller* const caller : callers) {
        if (caller == nullptr) {
            continue;
        }
        caller->Init(tooltip);
        if (dynamic_cast<const FatalityTooltipCaller*>(caller) != nullptr) {
            cell += 2;
            if (cell > kCellsPerRow) {
                cell = 2;
            }
            continue;
        }
        cell += 1;
        if (cell > kCellsPerRow) {
            cell = 1;
        }
        if (cell == 1) {
            caller->SetToolTipRight();
        } else if (cell == kCellsPerRow) {
            caller->SetTooltipLeft();
        }
    }
}

} // namespace vexium
