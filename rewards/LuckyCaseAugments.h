#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "rewards/LuckyCaseAugment.h"

#include <utility>
#include <vector>

namespace vexium {

// The lucky-case board: one cell view per board cell, their staggered pop-in and the highlight of a
// prize cell. All its waits count real time and its animations ignore the time scale.
class LuckyCaseAugments : public engine::Component {
public:
    static constexpr float DefaultChooseAugmentDelay = 1.1f;
    static constexpr float PopInStagger = 0.045f;
    static constexpr float BlinkScale = 1.1f;
    static constexpr float BlinkSeconds = 0.15f;

    // Each cell view reset, then drawn with the augment of its cell; cells beyond the list stay reset.
    void Populate(const std::vector<AugmentType>& augments);
    // Cell i pops in at i x 0.045 s, each over 0.1 s; ends when the last one is full size.
    engine::Routine ShowWithScaleAnimation();
    // The pause before a prize cell lights up, then its highlight.
    engine::Routine ChoseAugment(int index);
    // The listed cells light up together and grow to 1.1 times their size over 0.15 s.
    engine::Routine BlinkByIndexes(std::vector<int> indexes);
    // Stops a pop-in or highlight cut short.
    void KillAnimations();

    const std::vector<engine::Ref<LuckyCaseAugment>>& Views() const { return augmentViews_; }
    float chooseAugmentDelay = DefaultChooseAugmentDelay;

    // Template set-up.
    void SetViews(std::vector<engine::Ref<LuckyCaseAugment>> views) { augmentViews_ = std::move(views); }

protected:
    void OnDestroy() override { KillAnimations(); }

private:
    // Until the animation held in that field has ended (or was killed).
    engine::Routine Await(const engine::Sequence* sequence);

    std::vector<engine::Ref<LuckyCaseAugment>> augmentViews_;
    engine::Sequence showSequence_;
    engine::Sequence blinkSequence_;
};

} // namespace vexium
