#pragma once

#include "data/weapons/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/ScrollRect.h"

namespace vexium {

// The weapon card's list of stat rows, made afresh from a row template each time the card fills.
class WeaponryStatsController : public engine::Component {
public:
    // `listItem` builds an object with a WeaponStatController; the rows go under `position`, one
    // under the other `rowSpacing` canvas units apart.
    void SetSceneObjects(engine::Prefab listItem, engine::GameObject& position,
                         engine::ScrollRect* scrollRect, float rowSpacing) {
        listItem_ = std::move(listItem);
        position_ = position;
        scrollRect_ = scrollRect;
        rowSpacing_ = rowSpacing;
    }

    // Destroys the rows and makes one per stat of the weapon, in the weapon's order.
    void UpdateUI(WeaponType type);

private:
    engine::Prefab listItem_;
    engine::Ref<engine::GameObject> position_;
    engine::Ref<engine::ScrollRect> scrollRect_;
    float rowSpacing_ = 0.0f;
};

} // namespace vexium
