#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "menus/weaponry/WeaponryGridLooks.h"

#include <functional>
#include <memory>

namespace vexium {

// The weapons grid of the weaponry page: every weapon but the equipped one, rebuilt from the
// records on each call.
class WeaponsGrid : public engine::Component {
public:
    // Destroys the items and makes one per weapon in `sortOrder`; `callback` runs at the end.
    void UpdateUI(const std::function<void()>& callback, int sortOrder);

    // Scene set-up: the item template (a WeaponsGridItem on its root) and the items' parent.
    void SetGridItem(engine::Prefab gridItem) { gridItem_ = std::move(gridItem); }
    void SetPosition(engine::GameObject& position) { position_ = position; }
    void SetLooks(std::shared_ptr<const WeaponryGridLooks> looks) { looks_ = std::move(looks); }

private:
    engine::Prefab gridItem_;
    engine::Ref<engine::GameObject> position_;
    std::shared_ptr<const WeaponryGridLooks> looks_;
};

} // namespace vexium
