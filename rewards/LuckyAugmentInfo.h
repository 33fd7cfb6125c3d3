#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "rewards/AugmentViewWithLevels.h"

namespace vexium {

// One prize's description on the lucky-case screen: its picture with the run levels it has and the
// one it is about to reach pulsing, its name in its tier's colour and its description.
class LuckyAugmentInfo : public engine::Component {
public:
    static constexpr int ShowTrigger = engine::Animator::StringToHash("Show");
    static constexpr float ShowSeconds = 0.2f;

    // Draws the prize at `augmentLevel` and waits 0.2 s of real time. A record without a name or
    // a description leaves that label as it was.
    engine::Routine Show(AugmentType augmentType, int augmentLevel);

    // Template set-up; the animator may be absent.
    void SetParts(AugmentViewWithLevels& view, engine::Animator* animator, engine::Text& name,
                  engine::Text& description) {
        augmentViewWithLevels_ = view;
        animator_.Reset(animator);
        augmentName_ = name;
        augmentDescription_ = description;
    }

private:
    engine::Ref<AugmentViewWithLevels> augmentViewWithLevels_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Text> augmentName_;
    engine::Ref<engine::Text> augmentDescription_;
};

} // namespace vexium
