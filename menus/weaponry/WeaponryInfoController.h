#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/ScrollRect.h"

namespace vexium {

// The weaponry's info panel: the augments in the equipped weapon's slots, in slot order, each with
// its description; a note when the slots hold none.
class WeaponryInfoController : public engine::Component {
public:
    struct SceneObjects {
        // Builds an object with a WeaponryInfoListItem.
        engine::Prefab listItem;
        // The rows' parent; the rows stand `rowSpacing` canvas units apart.
        engine::Ref<engine::GameObject> position;
        float rowSpacing = 0.0f;
        engine::Ref<engine::ScrollRect> scrollRect;
        engine::Ref<engine::GameObject> emptyText;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    // The panel's buttons.
    void Show();
    void Close();

    // Rows made in the last fill.
    int InfoItemsCount() const { return infoItemsCount_; }

private:
    void Fill();

    SceneObjects scene_;
    int infoItemsCount_ = 0;
};

} // namespace vexium
