#pragma once

#include "core/tweens/TweenTargetRelationType.h"
#include "engine/tween/Ease.h"

namespace vexium {

// The rules that turn a forward play into a backward one.
class CustomTweenExtensions {
public:
    CustomTweenExtensions() = delete;

    // The mirrored ease: InX becomes OutX and OutX becomes InX for Sine, Quad, Cubic, Quart, Quint,
    // Expo, Circ, Elastic, Back, Bounce and Flash; every InOut ease, Flash, Linear and Unset come
    // back unchanged.
    static engine::Ease FindOppositeEase(engine::Ease fromEase);

    // Playing forward: From for any relation but From, and To for From. Playing backward: the
    // relation itself.
    static TweenTargetRelationType FindAnimTargetRelation(TweenTargetRelationType defaultRelation,
                                                          bool playForward);

    // To for From, From for anything else.
    static TweenTargetRelationType GetTargetRelationTypeOpposite(TweenTargetRelationType fromType);
};

} // namespace vexium
