#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "rewards/AugmentOrFatalityTooltip.h"
#include "rewards/TooltipCaller.h"

#include <utility>
#include <vector>

namespace vexium {

// The pause panel's list of what the run has gained: an entry for every fatality earned, then one
// for every other recipe augment in the run, with its level. Rebuilt whenever it is shown. The
// entries lie in rows of five cells (a fatality takes two), fatalities first, and share the panel's
// tooltip, placed as the rows have it.
class ActivatedAugmentsControl : public engine::Component {
public:
    static constexpr float CellSize = 150.0f;

    // Scene set-up: the entries' parent (emptied at every rebuild), the two entry templates (each
    // with its tooltip caller) and the shared tooltip.
    void SetParts(engine::GameObject& parent, engine::Prefab fatalityGridPrefab,
                  engine::Prefab augmentGridPrefab, AugmentOrFatalityTooltip* tooltip) {
        parent_ = parent;
        fatalityGridPrefab_ = std::move(fatalityGridPrefab);
        augmentGridPrefab_ = std::move(augmentGridPrefab);
        tooltip_.Reset(tooltip);
    }

    // The entries of the last rebuild, fatalities first.
    const std::vector<engine::Ref<TooltipCaller>>& Entries() const { return entries_; }

protected:
    void OnEnable() override;

private:
    void Rebuild();

    engine::Ref<engine::GameObject> parent_;
    engine::Prefab fatalityGridPrefab_;
    engine::Prefab augmentGridPrefab_;
    engine::Ref<AugmentOrFatalityTooltip> tooltip_;
    std::vector<engine::Ref<TooltipCaller>> entries_;
};

} // namespace vexium
