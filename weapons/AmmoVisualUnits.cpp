#include "weapons/AmmoVisualUnits.h"

#include "engine/core/Transform.h"

namespace vexium {

namespace {

void ApplyIcon(AmmoVisualUnit* unit, const CdBarVisualInformation& info, float scale) {
    if (unit == nullptr) {
        return;
    }
    if (engine::SpriteRenderer* const icon = unit->IconRenderer()) {
        icon->SetSprite(info.iconSprite);
        icon->GetTransform().SetLocalScale({scale, scale, scale});
    }
}

} // namespace

void AmmoVisualUnits::SetupCdBarsVisual(CdBarVisualType type) {
    const CdBarVisualInformation* const info =
        cdBarsVisualIcons_ ? cdBarsVisualIcons_->GetVisualIcon(type) : nullptr;
    if (info == nullptr) {
        return;
    }
    ApplyIcon(singleVisualUnit_.Get(), *info, info->iconScaleSingleWeapon);
    ApplyIcon(topVisualUnit_.Get(), *info, info->iconScaleDoubleWeapon);
    ApplyIcon(bottomVisualUnit_.Get(), *info, info->iconScaleDoubleWeapon);
}

} // namespace vexium
