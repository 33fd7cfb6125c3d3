/*
 * Draws an augment's run level as pips over the base picture. A full render goes through the base
 * view first, which remembers the augment, and a later level rise is matched against that augment,
 * so rises of others are ignored. The marker a rise switches on stays until the levels are
 * rendered again.
 */
#include "rewards/AugmentViewWithLevels.h"

#include <algorithm>

namespace vexium {

void AugmentViewWithLevels::Render(vexium::AugmentType type, bool pulse, int augmentLevel) {
    AugmentView::Render(type);
    RenderLevels(augmentLevel, pulse);
}

void AugmentViewWithLevels::RenderLevels(int level, bool pulse) {
    if (engine::GameObject* const mask = darkMask_.Get()) {
        // A pulsing view stays bright even at level 0, because its first pip is the one on offer.
        mask->SetActive(level < 1 && !pulse);
    }
    for (const engine::Ref<engine::GameObject>& marker : levelAugmentIncrement_) {
        if (engine::GameObject* const live = marker.Get()) {
            live->SetActive(false);
        }
    }
    int shown = 0;
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        PulseAnimation* const pip = levels_[i].Get();
        if (pip == nullptr) {
            continue;
        }
        const bool has = static_cast<int>(i) < level;
        pip->GetGameObject().SetActive(has);
        pip->ResetPulse();
        shown += has ? 1 : 0;
    }
    // With five live pips and level 2, shown is 2, which is also the index of the third pip, the
    // next level. A full row has nothing left to pulse.
    if (pulse && shown < static_cast<int>(levels_.size())) {
        if (PulseAnimation* const next = levels_[static_cast<std::size_t>(shown)].Get()) {
            next->PlayByReenable();
        }
    }
}

void AugmentViewWithLevels::OnAugmentIncrement(vexium::AugmentType augmentType, int level) {
    if (augmentType != AugmentType() || levels_.empty()) {
        return;
    }
    for (const engine::Ref<PulseAnimation>& pip : levels_) {
        if (PulseAnimation* const live = pip.Get()) {
            live->ResetPulse();
        }
    }
    if (levelAugmentIncrement_.empty()) {
        return;
    }
    // With 5 markers, level 1 gives index 0 and level 7 is clamped from 6 to 4. The empty check
    // above matters, since the upper bound would otherwise be -1.
    const int index = std::clamp(level - 1, 0, static_cast<int>(levelAugmentIncrement_.size()) - 1);
    if (engine::GameObject* const marker = levelAugmentIncrement_[static_cast<std::size_t>(index)].Get()) {
        marker->SetActive(true);
    }
}

int AugmentViewWithLevels::ShownPips() const {
    return static_cast<int>(
        std::count_if(levels_.begin(), levels_.end(), [](const engine::Ref<PulseAnimation>& pip) {
            return pip.Get() != nullptr && pip->GetGameObject().ActiveSelf();
        }));
}

bool AugmentViewWithLevels::Darkened() const {
    const engine::GameObject* const mask = darkMask_.Get();
    return mask != nullptr && mask->ActiveSelf();
}

} // namespace vexium
