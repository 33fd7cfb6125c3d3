#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace vexium {

// Where an enemy shows its status-effect objects: the parent of those that move with it, the
// centre of the row of icons, and two points for the effects outside the row.
class EffectsVisualPointsControl : public engine::Component {
public:
    // Template set-up.
    void SetPoints(engine::Transform& effectsParent, engine::Transform& orderedEffectPointCenter,
                   engine::Transform& unorderedEffectPoint,
                   engine::Transform& unorderedAnimatedEffectCenterPoint) {
        effectsParent_.Reset(&effectsParent.GetGameObject());
        orderedEffectPointCenter_.Reset(&orderedEffectPointCenter.GetGameObject());
        unorderedEffectPoint_.Reset(&unorderedEffectPoint.GetGameObject());
        unorderedAnimatedEffectCenterPoint_.Reset(&unorderedAnimatedEffectCenterPoint.GetGameObject());
    }

    engine::Transform* EffectsParent() const { return TransformOf(effectsParent_); }
    engine::Transform* OrderedEffectPointCenter() const { return TransformOf(orderedEffectPointCenter_); }
    engine::Transform* UnorderedEffectPoint() const { return TransformOf(unorderedEffectPoint_); }
    engine::Transform* UnorderedAnimatedEffectCenterPoint() const {
        return TransformOf(unorderedAnimatedEffectCenterPoint_);
    }

private:
    static engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& point) {
        engine::GameObject* const object = point.Get();
        return object != nullptr ? &object->GetTransform() : nullptr;
    }

    engine::Ref<engine::GameObject> effectsParent_;
    engine::Ref<engine::GameObject> orderedEffectPointCenter_;
    engine::Ref<engine::GameObject> unorderedEffectPoint_;
    engine::Ref<engine::GameObject> unorderedAnimatedEffectCenterPoint_;
};

} // namespace vexium
