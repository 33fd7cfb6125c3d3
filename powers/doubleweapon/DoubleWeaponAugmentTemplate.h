#pragma once

#include "engine/core/Prefab.h"
#include "powers/doubleweapon/DoubleWeaponConfigSo.h"

#include <memory>

namespace vexium {

// DoubleWeapon's template: its spawn provider and its control on one object.
engine::Prefab DoubleWeaponAugmentTemplate(std::shared_ptr<const DoubleWeaponConfigSo> config);

} // namespace vexium
