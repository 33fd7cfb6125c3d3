/*
 * Runs a lucky case as a chain of three routines, each ending in a stage that lets the next button
 * start the following one. Opening pauses the run and fills the board, the highlight collects the
 * prizes in savedAugments_, and Continue applies them. The pause, the blocker and the routines are
 * tracked in members, so an abort at any wait can undo what was taken. The screen is blocked while
 * a routine works and freed while it waits for a button.
 */
#include "rewards/BigLuckyCase.h"

#include "core/utilities/SceneObjectHelpers.h"

#include "core/screens/ScreenBlocker.h"
#include "core/services/ServicesContainer.h"
#include "core/utilities/CustomUtilities.h"
#include "core/utilities/EnumExtensions.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenBindings.h"
#include "flow/playback/TimeController.h"
#include "flow/run/RunLifecycle.h"
#include "rewards/AugmentCounterForCraft.h"

#include <cstddef>
#include <string>

namespace vexium {

void BigLuckyCase::Awake() {
    augmentCounterForCraft_ = ServicesContainer::GetService<AugmentCounterForCraft>();
    screenBlocker_ = ServicesContainer::GetService<ScreenBlocker>();
    // A working copy that InfoPanel may extend, so the parts have to be set before the component
    // wakes.
    luckyAugmentInfos_ = parts_.luckyAugmentInfos;
    SetShown(parts_.fatalityBackground, false);
    SetShown(parts_.luckyCaseParent, false);
    if (engine::Button* const activate = parts_.activateButton.Get()) {
        activateListener_ = activate->onClick.AddListener(*this, [this] { StartLuckyCaseAnimation(); });
    }
    if (engine::Button* const proceed = parts_.continueButton.Get()) {
        continueListener_ = proceed->onClick.AddListener(*this, [this] { ApplyAugments(); });
    }
}

void BigLuckyCase::OnEnable() {
    RunLifecycle::Current().GameFinishedEvent.AddListener(this, &BigLuckyCase::OnGameFinished);
}

void BigLuckyCase::OnDisable() {
    RunLifecycle::Current().GameFinishedEvent.RemoveListener(this, &BigLuckyCase::OnGameFinished);
    // Runs on every switch-off; without an open case it does nothing.
    Abort();
}

void BigLuckyCase::OnDestroy() {
    if (engine::Button* const activate = parts_.activateButton.Get()) {
        activate->onClick.RemoveListener(activateListener_);
    }
    if (engine::Button* const proceed = parts_.continueButton.Get()) {
        proceed->onClick.RemoveListener(continueListener_);
    }
    buttonScale_.Kill();
}

bool BigLuckyCase::ActivateLuckyCase(int augmentsToGet) {
    // A disabled screen refuses too, before any state changes, so the caller can rely on false
    // meaning that no pause was taken.
    if (inProcess_ || !IsActiveAndEnabled()) {
        return false;
    }
    // Set before the routine starts, since the routine runs at once up to its first wait, and
    // Abort only cleans up while this flag is set.
    inProcess_ = true;
    stage_ = Stage::Opening;
    CustomUtilities::DeactivateRoutine(*this, populateRoutine_);
    populateRoutine_ = StartRoutine(PopulateLuckyCase(augmentsToGet));
    return true;
}

void BigLuckyCase::StartLuckyCaseAnimation() {
    // Only the board that waits for it: a second press, scripted past the blocker, would describe and
    // apply the prizes twice.
    if (stage_ != Stage::WaitingForActivate) {
        return;
    }
    stage_ = Stage::Highlighting;
    CustomUtilities::DeactivateRoutine(*this, animationRoutine_);
    animationRoutine_ = StartRoutine(LuckyTrainProcess());
}

void BigLuckyCase::ApplyAugments() {
    if (stage_ != Stage::WaitingForContinue) {
        return;
    }
    // The stage moves on before the routine starts, so a second press fails the check above and
    // the prizes are raised once.
    stage_ = Stage::Applying;
    CustomUtilities::DeactivateRoutine(*this, applyAugmentRoutine_);
    applyAugmentRoutine_ = StartRoutine(ApplyAugmentsProcess());
}

void BigLuckyCase::DeactivateLuckyCase() {
    // The flag pairs each pause step with one release, so closing twice cannot release a step this
    // screen does not hold.
    if (pausePushed_) {
        pausePushed_ = false;
        if (TimeController* const time = TimeController::I()) {
            time->ChangeScreenTime(false);
        }
    }
    Block(false);
    inProcess_ = false;
    stage_ = Stage::Closed;
}

void BigLuckyCase::ToDefaultState() {
    ShowButton(parts_.activateButton.Get(), false);
    ShowButton(parts_.continueButton.Get(), false);
    if (engine::Image* const backdrop = parts_.infosBackground.Get()) {
        backdrop->GetGameObject().SetActive(false);
    }
    for (const engine::Ref<LuckyAugmentInfo>& info : luckyAugmentInfos_) {
        if (LuckyAugmentInfo* const live = info.Get()) {
            live->GetGameObject().SetActive(false);
        }
    }
}

engine::Routine BigLuckyCase::PopulateLuckyCase(int augmentsToGet) {
    if (!pausePushed_) {
        pausePushed_ = true;
        if (TimeController* const time = TimeController::I()) {
            time->ChangeScreenTime(true);
        }
    }
    // Blocked before the board appears, so no press lands while it is still opening.
    Block(true);
    ToDefaultState();
    SetShown(parts_.luckyCaseParent, true);
    AugmentCounterForCraft* const counter = augmentCounterForCraft_.Get();
    // Without the counter the board is empty: nothing is highlighted or described, but both
    // buttons still come up and the case can be closed.
    augmentsForLuckyCase_ =
        counter != nullptr ? counter->GetAugmentsForLuckyCase(augmentsToGet) : AugmentsForLuckyCase{};
    savedAugments_.clear();
    engine::Log::Info("Lucky case: opened with " + std::to_string(augmentsForLuckyCase_.ValidIndexes.size()) +
                      " prizes");
    LuckyCaseAugments* const cells = parts_.luckyCaseAugments.Get();
    if (cells != nullptr) {
        cells->Populate(augmentsForLuckyCase_.Augments);
    }
    co_await engine::WaitForSecondsRealtime(OpenDelay);

    if (LuckyCaseAnimator* const animator = parts_.luckyCaseAnimator.Get()) {
        animator->EnterAnimation();
    }
    // Looked up again after the wait, because the object may have gone in the meantime; the
    // pointer taken before it is not reused.
    if (LuckyCaseAugments* const live = parts_.luckyCaseAugments.Get()) {
        co_await live->ShowWithScaleAnimation();
    }
    co_await ScaleIn(parts_.activateButton.Get());
    populateRoutine_ = {};
    Block(false);
    // Set last, so a press of Activate is refused until the whole board and the button have
    // finished appearing.
    stage_ = Stage::WaitingForActivate;
}

engine::Routine BigLuckyCase::LuckyTrainProcess() {
    Block(true);
    co_await engine::WaitForSecondsRealtime(HighlightStartDelay);
    ShowButton(parts_.activateButton.Get(), false);
    if (LuckyCaseAnimator* const animator = parts_.luckyCaseAnimator.Get()) {
        animator->ChoseAnimation();
    }
    // The loops below suspend between prizes, so they walk a local copy instead of the member.
    const std::vector<int> prizeCells = augmentsForLuckyCase_.ValidIndexes;
    for (const int cell : prizeCells) {
        // Awaited inside the loop, so the cells light up one after another in draw order.
        if (LuckyCaseAugments* const cells = parts_.luckyCaseAugments.Get()) {
            co_await cells->ChoseAugment(cell);
        }
    }
    if (LuckyCaseAnimator* const animator = parts_.luckyCaseAnimator.Get()) {
        animator->StopChoseAnimation();
    }
    co_await engine::WaitForSecondsRealtime(AfterHighlightDelay);

    if (engine::Image* const backdrop = parts_.infosBackground.Get()) {
        backdrop->GetGameObject().SetActive(true);
    }
    for (std::size_t i = 0; i < prizeCells.size(); ++i) {
        // A negative cell turns into a huge unsigned number, so the one comparison below rejects
        // both ends of the range. A rejected cell adds no prize.
        const std::size_t cell = static_cast<std::size_t>(prizeCells[i]);
        if (cell < augmentsForLuckyCase_.Augments.size()) {
            co_await SpawnAugmentInfo(static_cast<int>(i), augmentsForLuckyCase_.Augments[cell]);
        }
    }
    co_await ScaleIn(parts_.continueButton.Get());
    animationRoutine_ = {};
    Block(false);
    stage_ = Stage::WaitingForContinue;
}

engine::Routine BigLuckyCase::SpawnAugmentInfo(int index, AugmentType augmentType) {
    // Every highlighted prize is applied, and described in a panel of its own.
    savedAugments_.push_back(augmentType);
    LuckyAugmentInfo* const panel = InfoPanel(index);
    // The prize is already saved at this point, so it is still applied when there is no panel to
    // describe it.
    if (panel == nullptr) {
        co_return;
    }
    panel->GetGameObject().SetActive(true);
    const AugmentCounterForCraft* const counter = augmentCounterForCraft_.Get();
    // The level passed is the one before this case, since levels rise only after Continue. Two
    // equal prizes at level 1 are both described with level 1.
    co_await panel->Show(augmentType, counter != nullptr ? counter->GetAugmentLevel(augmentType) : 0);
}

engine::Routine BigLuckyCase::ApplyAugmentsProcess() {
    Block(true);
    bool fatalityCompleted = false;
    AugmentType completingAugment = AugmentType::None;
    std::string applied;
    for (const AugmentType augment : savedAugments_) {
        applied += (applied.empty() ? "" : ", ") + EnumExtensions::NameOf(augment);
    }
    engine::Log::Info("Lucky case: prizes applied: " + (applied.empty() ? std::string("none") : applied));
    if (AugmentCounterForCraft* const counter = augmentCounterForCraft_.Get()) {
        for (const AugmentType augment : savedAugments_) {
            // Each saved entry counts, so an augment drawn twice is raised twice. If several
            // prizes complete a recipe, the last one overwrites the others and is the one
            // revealed.
            if (counter->IncrementAugmentAndCheckFatality(augment)) {
                fatalityCompleted = true;
                completingAugment = augment;
            }
        }
    }
    // All levels are raised before the first wait, so an abort during the delays below loses no
    // prize.
    savedAugments_.clear();
    co_await engine::WaitForSecondsRealtime(beforeContinueDelay);
    ShowButton(parts_.continueButton.Get(), false);
    co_await engine::WaitForSecondsRealtime(afterContinueDelay);

    SetShown(parts_.luckyCaseParent, false);
    FatalityImageAndName* const picture = parts_.fatalityImageAndName.Get();
    // The background is shown only together with a picture, so a missing picture goes straight to
    // closing.
    if (fatalityCompleted && picture != nullptr) {
        SetShown(parts_.fatalityBackground, true);
        picture->RenderFatalityImageAndName(completingAugment, false);
        co_await picture->PlayFatalityAnimation();
        SetShown(parts_.fatalityBackground, false);
    }
    // The handle is emptied before closing, as this routine is about to end by itself.
    applyAugmentRoutine_ = {};
    DeactivateLuckyCase();
}

engine::Routine BigLuckyCase::ScaleIn(engine::Button* button) {
    if (button == nullptr) {
        co_return;
    }
    engine::Transform& transform = button->GetTransform();
    // Scaled to zero while still hidden, so the button does not flash at full size before it
    // grows.
    transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    button->GetGameObject().SetActive(true);
    buttonScale_.Kill();
    // Updates independently of the time scale, since the run is paused here and the wait below
    // would otherwise not finish. Both buttons share this tween, hence the Kill first.
    buttonScale_ = engine::TweenScale(transform, 1.0f, ButtonScaleSeconds).SetUpdate(true);
    co_await engine::WaitUntil([this] { return buttonScale_.IsDone(); });
}

LuckyAugmentInfo* BigLuckyCase::InfoPanel(int index) {
    if (index < 0) {
        return nullptr;
    }
    // Panels are made in order until the index exists: with 3 panels, index 4 makes panels 3 and
    // 4. If the factory is empty or returns null, the prize goes without a panel.
    while (static_cast<std::size_t>(index) >= luckyAugmentInfos_.size()) {
        LuckyAugmentInfo* const made = parts_.makeInfoPanel
                                           ? parts_.makeInfoPanel(static_cast<int>(luckyAugmentInfos_.size()))
                                           : nullptr;
        if (made == nullptr) {
            return nullptr;
        }
        luckyAugmentInfos_.emplace_back(made);
    }
    return luckyAugmentInfos_[static_cast<std::size_t>(index)].Get();
}

void BigLuckyCase::OnGameFinished() {
    Abort();
}

void BigLuckyCase::Abort() {
    if (!inProcess_) {
        return;
    }
    // The routines stop first, so none of them can resume and show parts again after they are
    // hidden below.
    for (engine::RoutineHandle* const routine :
         {&populateRoutine_, &animationRoutine_, &applyAugmentRoutine_}) {
        CustomUtilities::DeactivateRoutine(*this, *routine);
    }
    buttonScale_.Kill();
    if (LuckyCaseAugments* const cells = parts_.luckyCaseAugments.Get()) {
        cells->KillAnimations();
    }
    // Prizes highlighted but not yet confirmed with Continue are dropped, not applied.
    savedAugments_.clear();
    ToDefaultState();
    SetShown(parts_.fatalityBackground, false);
    SetShown(parts_.luckyCaseParent, false);
    // Comes last because it clears inProcess_, which lets a new case open.
    DeactivateLuckyCase();
}

void BigLuckyCase::Block(bool blocked) {
    // Repeated calls with the same state are swallowed, so the blocker receives strictly
    // alternating requests and its count of this screen stays at one or none.
    if (blocked == blocking_) {
        return;
    }
    blocking_ = blocked;
    if (ScreenBlocker* const blocker = screenBlocker_.Get()) {
        blocker->ChangeBlockScreenState(blocked);
    }
}

void BigLuckyCase::ShowButton(engine::Button* button, bool shown) {
    if (button != nullptr) {
        button->GetGameObject().SetActive(shown);
    }
}

} // namespace vexium
