#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "weapons/AmmoVisualUnit.h"
#include "weapons/CdBarVisualType.h"
#include "weapons/CdBarsVisualIconsSo.h"

#include <memory>
#include <utility>

namespace vexium {

// The three ammo counters over the hero: one for a single weapon, a top and a bottom one for a
// double pair. The weapon in hand gives them its icon set.
class AmmoVisualUnits : public engine::Component {
public:
    // Template set-up.
    void SetCdBarsVisualIcons(std::shared_ptr<const CdBarsVisualIconsSo> icons) {
        cdBarsVisualIcons_ = std::move(icons);
    }
    void SetUnits(AmmoVisualUnit& single, AmmoVisualUnit& top, AmmoVisualUnit& bottom) {
        singleVisualUnit_.Reset(&single);
        topVisualUnit_.Reset(&top);
        bottomVisualUnit_.Reset(&bottom);
    }

    AmmoVisualUnit* SingleVisualUnit() const { return singleVisualUnit_.Get(); }
    AmmoVisualUnit* TopVisualUnit() const { return topVisualUnit_.Get(); }
    AmmoVisualUnit* BottomVisualUnit() const { return bottomVisualUnit_.Get(); }

    // Every counter's icon becomes the kind's sprite, at the single or the double scale. A kind the
    // icon asset lacks changes nothing.
    void SetupCdBarsVisual(CdBarVisualType type);

private:
    std::shared_ptr<const CdBarsVisualIconsSo> cdBarsVisualIcons_;
    engine::Ref<AmmoVisualUnit> singleVisualUnit_;
    engine::Ref<AmmoVisualUnit> topVisualUnit_;
    engine::Ref<AmmoVisualUnit> bottomVisualUnit_;
};

} // namespace vexium
