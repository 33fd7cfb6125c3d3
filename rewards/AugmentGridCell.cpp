/*
 * Turns a level into a row of pips, setting every live pip on each call so that nothing of a
 * previous level remains on a reused cell.
 */
#include "rewards/AugmentGridCell.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace vexium {

void AugmentGridCell::RefreshLevel(int level) {
    // With three pips, level 5 is cut to 3 and level -1 gives 0.
    const int shown = level >= 0 ? std::min(level, static_cast<int>(augmentLevel_.size())) : 0;
    for (std::size_t i = 0; i < augmentLevel_.size(); ++i) {
        if (engine::GameObject* const pip = augmentLevel_[i].Get()) {
            pip->SetActive(static_cast<int>(i) < shown);
        }
    }
}

} // namespace vexium
