#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace vexium {

// Where an enemy shows its status-effect objects: the parent of those that move with it ("Effects"),
// the centre of the row of icons ("EffectsRow"), and two points for the effects outside the row
// ("EffectPoint", "EffectsCenter"). Most enemies never show an effect, so the four objects are made
// when one is first asked for, under the enemy, at the places the template gave; an enemy on its
// way out gets none.
class EffectsVisualPointsControl : public engine::Component {
public:
    // Template set-up: where the row's centre and the point on the body sit under the enemy.
    void SetPlaces(engine::Vector3 rowCenter, engine::Vector3 point) {
        rowCenter_ = rowCenter;
        point_ = point;
    }

    engine::Transform* EffectsParent() { return Point(effectsParent_); }
    engine::Transform* OrderedEffectPointCenter() { return Point(orderedEffectPointCenter_); }
    engine::Transform* UnorderedEffectPoint() { return Point(unorderedEffectPoint_); }
    engine::Transform* UnorderedAnimatedEffectCenterPoint() {
        return Point(unorderedAnimatedEffectCenterPoint_);
    }

private:
    engine::Transform* Point(const engine::Ref<engine::GameObject>& point);
    void MakePoints();

    engine::Vector3 rowCenter_;
    engine::Vector3 point_;
    bool made_ = false;
    engine::Ref<engine::GameObject> effectsParent_;
    engine::Ref<engine::GameObject> orderedEffectPointCenter_;
    engine::Ref<engine::GameObject> unorderedEffectPoint_;
    engine::Ref<engine::GameObject> unorderedAnimatedEffectCenterPoint_;
};

} // namespace vexium
