/*
 * Makes an enemy's four effect points on the first request for one and hands out their transforms;
 * every getter in the header goes through Point, which calls MakePoints until it has succeeded
 * once.
 */
#include "enemies/effects/EffectsVisualPointsControl.h"

#include "core/utilities/SceneObjectHelpers.h"

namespace vexium {

engine::Transform* EffectsVisualPointsControl::Point(const engine::Ref<engine::GameObject>& point) {
    if (!made_) {
        MakePoints();
    }
    // The parameter refers to the member itself, so it sees what MakePoints has just stored.
    engine::GameObject* const object = point.Get();
    return object != nullptr ? &object->GetTransform() : nullptr;
}

void EffectsVisualPointsControl::MakePoints() {
    engine::GameObject& enemy = GetGameObject();
    // A child made under an object being torn down would outlive it.
    if (enemy.IsDestroyPending()) {
        // made_ stays false here, so the caller gets null.
        return;
    }
    made_ = true;
    engine::GameObject& parent = CreateChild(enemy, "Effects");
    engine::GameObject& row = CreateChild(parent, "EffectsRow");
    row.GetTransform().SetLocalPosition(rowCenter_);
    engine::GameObject& point = CreateChild(parent, "EffectPoint");
    point.GetTransform().SetLocalPosition(point_);
    engine::GameObject& center = CreateChild(parent, "EffectsCenter");
    effectsParent_.Reset(&parent);
    orderedEffectPointCenter_.Reset(&row);
    unorderedEffectPoint_.Reset(&point);
    unorderedAnimatedEffectCenterPoint_.Reset(&center);
}

} // namespace vexium
