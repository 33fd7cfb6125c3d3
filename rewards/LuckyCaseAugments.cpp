/*
 * Runs the board of cells: Populate resets and fills them, ShowWithScaleAnimation pops them in,
 * and the blink routines light the chosen ones. Pop-in and blink each own a sequence, which is
 * killed before a new one is built, and both ignore the time scale.
 */
#include "rewards/LuckyCaseAugments.h"

#include "engine/core/World.h"
#include "engine/tween/TweenBindings.h"
#include "engine/tween/TweenManager.h"

#include <cstddef>
#include <utility>

namespace vexium {

void LuckyCaseAugments::Populate(const std::vector<AugmentType>& augments) {
    for (std::size_t i = 0; i < augmentViews_.size(); ++i) {
        LuckyCaseAugment* const view = augmentViews_[i].Get();
        if (view == nullptr) {
            continue;
        }
        // Cells beyond the end of the list are reset too, but get no new picture: with 8 cells and
        // 5 augments, the last 3 are only reset.
        view->ResetView();
        if (i < augments.size()) {
            view->Render(augments[i]);
        }
    }
}

engine::Routine LuckyCaseAugments::ShowWithScaleAnimation() {
    showSequence_.Kill();
    showSequence_ = GetWorld().Tweens().CreateSequence();
    const std::size_t count = augmentViews_.size();
    // The board's two halves go in one after the other; with an even count each cell starts at its
    // own index times the stagger.
    const auto insert = [this](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            if (LuckyCaseAugment* const view = augmentViews_[i].Get()) {
                showSequence_.Insert(static_cast<float>(i) * PopInStagger, view->ScaleAnimation());
            }
        }
    };
    insert(0, count / 2);
    insert(count / 2, count);
    showSequence_.SetUpdate(true);
    co_await Await(&showSequence_);
}

engine::Routine LuckyCaseAugments::ChoseAugment(int index) {
    co_await engine::WaitForSecondsRealtime(chooseAugmentDelay);
    // Braces make a list holding the index itself; parentheses would make that many zeros.
    std::vector<int> indexes{index};
    co_await BlinkByIndexes(std::move(indexes));
}

// The list is taken by value so that the coroutine owns it, however late its body runs.
engine::Routine LuckyCaseAugments::BlinkByIndexes(std::vector<int> indexes) {
    blinkSequence_.Kill();
    blinkSequence_ = GetWorld().Tweens().CreateSequence();
    for (const int index : indexes) {
        // An index off the board is skipped, and the others still light up.
        if (index < 0 || static_cast<std::size_t>(index) >= augmentViews_.size()) {
            continue;
        }
        if (LuckyCaseAugment* const view = augmentViews_[static_cast<std::size_t>(index)].Get()) {
            view->ShowBlink();
            // Inserted at time 0, so all the chosen cells grow together.
            blinkSequence_.Insert(0.0f, engine::TweenScale(view->GetTransform(), BlinkScale, BlinkSeconds));
        }
    }
    blinkSequence_.SetUpdate(true);
    co_await Await(&blinkSequence_);
}

// Polls the member through a pointer, not a copy, so a wait still running when the sequence is
// replaced goes on to watch the new one.
engine::Routine LuckyCaseAugments::Await(const engine::Sequence* sequence) {
    co_await engine::WaitUntil([sequence] { return sequence->IsDone(); });
}

// Ends the sequences only; overlays, outlines and glows are put back by Populate.
void LuckyCaseAugments::KillAnimations() {
    showSequence_.Kill();
    blinkSequence_.Kill();
}

} // namespace vexium
