#include "core/tweens/CustomTweenExtensions.h"

#include <array>
#include <utility>

namespace vexium {

namespace {

using engine::Ease;

constexpr std::array<std::pair<Ease, Ease>, 11> kInOutPairs = {{
    {Ease::InSine, Ease::OutSine},
    {Ease::InQuad, Ease::OutQuad},
    {Ease::InCubic, Ease::OutCubic},
    {Ease::InQuart, Ease::OutQuart},
    {Ease::InQuint, Ease::OutQuint},
    {Ease::InExpo, Ease::OutExpo},
    {Ease::InCirc, Ease::OutCirc},
    {Ease::InElastic, Ease::OutElastic},
    {Ease::InBack, Ease::OutBack},
    {Ease::InBounce, Ease::OutBounce},
    {Ease::InFlash, Ease::OutFlash},
}};

} // namespace

Ease CustomTweenExtensions::FindOppositeEase(Ease fromEase) {
    for (const auto& [in, out] : kInOutPairs) {
        if (fromEase == in) {
            return out;
        }
        if (fromEase == out) {
            return in;
        }
    }
    return fromEase;
}

TweenTargetRelationType CustomTweenExtensions::FindAnimTargetRelation(TweenTargetRelationType defaultRelation,
                                                                      bool playForward) {
    if (!playForward) {
        return defaultRelation;
    }
    return defaultRelation == TweenTargetRelationType::From ? TweenTargetRelationType::To
                                                            : TweenTargetRelationType::From;
}

TweenTargetRelationType
CustomTweenExtensions::GetTargetRelationTypeOpposite(TweenTargetRelationType fromType) {
    return fromType == TweenTargetRelationType::From ? TweenTargetRelationType::To
                                                     : TweenTargetRelationType::From;
}

} // namespace vexium
