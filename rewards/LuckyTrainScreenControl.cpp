/*
 * Runs a lucky train spin from opening to prize. An activation event resets the screen, pauses the
 * run and starts a routine that builds the shuffled strip; a button press then starts a second
 * routine that moves the strip in three stages: fast rounds at constant speed, an eased stretch
 * and a short landing on a randomly drawn cell. The winner is handed to the run, the waiting
 * callback is called, and the screen closes. The pausePushed_ flag doubles as the open state, and
 * both ways out, normal completion and OnDisable, give the pause and the input block back.
 */
#include "rewards/LuckyTrainScreenControl.h"

#include "core/events/PubSubService.h"
#include "core/screens/ScreenBlocker.h"
#include "core/services/ServicesContainer.h"
#include "core/utilities/CustomUtilities.h"
#include "core/utilities/TweenUtilities.h"
#include "data/augments/AugmentsDataController.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"
#include "flow/playback/TimeController.h"
#include "rewards/AddActiveAugmentEvent.h"
#include "rewards/AugmentCounterForCraft.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vexium {

namespace {

// A std::out_of_range from the rarity lookup becomes an empty sprite name, so the cell is still
// made and the routine filling the strip goes on.
std::string SquaredFrame(const AugmentsDataController& augments, ItemTier tier) {
    try {
        return augments.GetAugmentRarityView(tier).SquaredSprite();
    } catch (const std::out_of_range&) {
        return {};
    }
}

} // namespace

// The numerator is 3.5 * 2 = 7, so 2 cells give 3.5, rounded to 4 rounds, and 6 cells give 1.17,
// one round. At 14 cells 0.5 rounds to 0 and the lower bound lifts it to 1. Zero or negative input
// skips the division.
int LuckyTrainScreenControl::CirclesFor(int cells) {
    if (cells <= 0) {
        return 1;
    }
    // To the nearest whole number, halves to the even one; a long strip still spins once.
    const double circles = std::nearbyint(static_cast<double>(CirclesAugmentsCountModifier * CirclesAmount) /
                                          static_cast<double>(cells));
    return std::max(1, static_cast<int>(circles));
}

void LuckyTrainScreenControl::Awake() {
    if (engine::Button* const button = parts_.activateButton.Get()) {
        // The id is kept because OnDestroy needs it to take this callback, which captures the
        // component, off the button.
        buttonListener_ = button->onClick.AddListener(*this, [this] { OnButtonClicked(); });
    }
}

void LuckyTrainScreenControl::OnEnable() {
    // The blocker is looked up on the first enable only, while the subscription below is renewed
    // on each enable to match OnDisable.
    if (!initialized_) {
        initialized_ = true;
        screenBlocker_ = ServicesContainer::GetService<ScreenBlocker>();
    }
    PubSubService::RegisterListener<LuckyTrainActivatedEvent>(
        this, &LuckyTrainScreenControl::OnLuckyTrainActivated);
}

void LuckyTrainScreenControl::OnDisable() {
    // The spin's routines stop with the component: so does the strip, whose callbacks report to them.
    luckyCaseWheelTween_.Kill();
    PubSubService::UnregisterListener<LuckyTrainActivatedEvent>(
        this, &LuckyTrainScreenControl::OnLuckyTrainActivated);
    // Gives the pause back when the screen is disabled while open, before HandleOnComplete could
    // do so. The flag is cleared so that one push is never answered by two releases.
    if (pausePushed_) {
        pausePushed_ = false;
        if (TimeController* const time = TimeController::I()) {
            time->ChangeScreenTime(false);
        }
    }
    Block(false);
}

void LuckyTrainScreenControl::OnDestroy() {
    if (engine::Button* const button = parts_.activateButton.Get()) {
        button->onClick.RemoveListener(buttonListener_);
    }
    luckyCaseWheelTween_.Kill();
    buttonDeactivationTween_.Kill();
}

float LuckyTrainScreenControl::StripX() const {
    const engine::RectTransform* const strip = parts_.visualCellsParent.Get();
    return strip != nullptr ? strip->AnchoredPosition().x : 0.0f;
}

void LuckyTrainScreenControl::SetStripX(float x) {
    if (engine::RectTransform* const strip = parts_.visualCellsParent.Get()) {
        strip->SetAnchoredPosition({x, strip->AnchoredPosition().y});
    }
}

void LuckyTrainScreenControl::ShowScreen(bool shown) {
    if (engine::Animator* const screen = parts_.screenActivationAnimator.Get()) {
        screen->GetGameObject().SetActive(shown);
    }
}

// Only a change of state reaches the blocker, so repeated calls do not stack: OnDisable may
// release a block that HandleOnComplete has already released.
void LuckyTrainScreenControl::Block(bool blocked) {
    if (blocked == blocking_) {
        return;
    }
    blocking_ = blocked;
    if (ScreenBlocker* const blocker = screenBlocker_.Get()) {
        blocker->ChangeBlockScreenState(blocked);
    }
}

void LuckyTrainScreenControl::OnLuckyTrainActivated(const LuckyTrainActivatedEvent& e) {
    if (e.AvailableAugments().empty()) {
        // Nothing to land on: the reel does not open, and whoever asked for it is not left waiting.
        engine::Log::Warning("Lucky train: no augment to spin for; the reel stays closed");
        if (e.CompleteAction()) {
            e.CompleteAction()();
        }
        return;
    }
    // The reset comes first because it stops both routines and kills the tweens; run later, it
    // would end the opening routine started below. It also lets a new event interrupt a spin in
    // progress.
    ToDefaultState();
    Block(true);
    ShowScreen(true);
    // An event that arrives while the screen is open finds the pause already taken and does not
    // take it twice.
    if (!pausePushed_) {
        pausePushed_ = true;
        if (TimeController* const time = TimeController::I()) {
            time->ChangeScreenTime(true);
        }
    }
    completeAction_ = e.CompleteAction();
    activateTrainRoutine_ = StartRoutine(ActivateTrainRoutine(e.AvailableAugments()));
}

// The list is taken by value because the coroutine may go on after the event that carried it is
// gone. Input stays blocked through the wait, 2 seconds of real time.
engine::Routine LuckyTrainScreenControl::ActivateTrainRoutine(std::vector<AugmentVariant> augments) {
    FillAugmentsCells(augments);
    co_await engine::WaitForSecondsRealtime(ScreenActivationDelay);
    // No further wait follows, so the handle is dropped: OnButtonClicked reads a running one as a
    // screen still opening.
    activateTrainRoutine_ = {};
    // The run is paused while the screen is open, so the animator and the particles move to
    // unscaled time; ToDefaultState puts both back.
    if (engine::Animator* const animator = parts_.luckyCaseAnimator.Get()) {
        animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    }
    if (engine::ParticleSystem* const particles = parts_.luckyTrainParticle.Get()) {
        particles->SetUseUnscaledTime(true);
        particles->Play();
    }
    Block(false);
}

// Rebuilds the strip from scratch. One augment makes 6 cells plus 4 end copies, 10 in all; three
// make 3 * 3 + 4 = 13. Without a strip to hang them on, the old cells are still destroyed and the
// list stays empty.
void LuckyTrainScreenControl::FillAugmentsCells(const std::vector<AugmentVariant>& augments) {
    for (const engine::Ref<LuckyTrainAugmentVisualCell>& cell : spawnedLuckyTrainCells_) {
        if (LuckyTrainAugmentVisualCell* const live = cell.Get()) {
            GetWorld().Destroy(live->GetGameObject());
        }
    }
    spawnedLuckyTrainCells_.clear();
    engine::RectTransform* const strip = parts_.visualCellsParent.Get();
    if (strip == nullptr) {
        return;
    }
    const AugmentsDataController* const data = AugmentsDataController::I();
    const int copies = static_cast<int>(augments.size()) > MaxCellsToAdditiveMultipleCount
                           ? CellsMultipleCount
                           : AdditiveMultipleCount;
    const auto make = [this, strip, data](const AugmentVariant& augment) {
        engine::GameObject& object = GetWorld().Instantiate(parts_.cellTemplate, &strip->GetTransform());
        object.SetActive(true);
        LuckyTrainAugmentVisualCell* const cell = object.GetComponent<LuckyTrainAugmentVisualCell>();
        if (cell != nullptr) {
            cell->UpdateCellInforation(
                data != nullptr ? data->GetAugmentSpriteByType(augment.Type) : std::string(),
                data != nullptr ? SquaredFrame(*data, augment.Tier) : std::string(), augment.Level, augment);
            spawnedLuckyTrainCells_.emplace_back(cell);
        }
    };
    for (const AugmentVariant& augment : augments) {
        for (int i = 0; i < copies; ++i) {
            make(augment);
        }
    }
    // The shuffle must come before the end copies are made, because those repeat the first four
    // cells in their final order.
    CustomUtilities::Shuffle(spawnedLuckyTrainCells_, GetWorld().Rng());
    // The length is read once, since make appends to the same vector. With no padding, a jump back
    // by one cycle then shows the same augments at the head of the strip as the copies showed at
    // its tail.
    const std::size_t strip0 = spawnedLuckyTrainCells_.size();
    for (std::size_t i = 0; i < static_cast<std::size_t>(CellsCountClip) && i < strip0; ++i) {
        make(spawnedLuckyTrainCells_[i]->AugmentVariantCache());
    }
    for (std::size_t i = 0; i < spawnedLuckyTrainCells_.size(); ++i) {
        if (LuckyTrainAugmentVisualCell* const cell = spawnedLuckyTrainCells_[i].Get()) {
            engine::RectTransform& rect = engine::EnsureRectTransform(cell->GetGameObject());
            // Cells hang from the strip's left edge at half height. With the default spacing of 20
            // and no padding their centres lie at 100, 320, 540 and so on, the same step of 220
            // that the wheel routine counts in.
            rect.SetAnchorMin({0.0f, 0.5f});
            rect.SetAnchorMax({0.0f, 0.5f});
            rect.SetSizeDelta({CellSize, CellSize});
            rect.SetAnchoredPosition(
                {parts_.padding + CellSize * 0.5f + static_cast<float>(i) * (CellSize + parts_.spacing),
                 0.0f});
        }
    }
    SetStripX(DefaultRectOffset);
}

// A press counts only while the screen is open, its opening routine has ended and no spin is
// running.
void LuckyTrainScreenControl::OnButtonClicked() {
    if (!pausePushed_ || IsRoutineRunning(luckyWheelRoutine_) || IsRoutineRunning(activateTrainRoutine_)) {
        return;
    }
    if (parts_.onLuckyTrainStart) {
        parts_.onLuckyTrainStart->RaiseEvent(0);
    }
    Block(true);
    luckyWheelRoutine_ = StartRoutine(LuckyTrainWheelRoutine());
    buttonDeactivationTween_.Kill();
    // The callback holds its own Ref and looks the button up when it fires, so it tolerates a
    // button destroyed meanwhile. ToDefaultState kills a pending call and shows the button again.
    const engine::Ref<engine::Button> button = parts_.activateButton;
    buttonDeactivationTween_ = GetWorld().Tweens().DelayedCall(
        DisableButtonDelay,
        [button] {
            if (engine::Button* const live = button.Get()) {
                live->GetGameObject().SetActive(false);
            }
        },
        true);
}

engine::Routine LuckyTrainScreenControl::LuckyTrainWheelRoutine() {
    engine::World& world = GetWorld();
    const float step = CellSize + parts_.spacing;
    // The end copies are left out, so a cycle is the way from a cell to its own repeat. For 6
    // cells and no padding, endX is 340 - 1320 = -980 and cycle is 1320.
    const int cells = static_cast<int>(spawnedLuckyTrainCells_.size()) - CellsCountClip;
    const float endX = DefaultRectOffset - step * static_cast<float>(cells) - parts_.padding;
    const float cycle = DefaultRectOffset - endX;
    const float preTime = world.Rng().Range(MinPreAnimationTime, MaxPreAnimationTime);
    const int circles = CirclesFor(cells);

    luckyCaseWheelTween_.Kill();
    // The loops share preTime between them, so together they last as long as the wait below. The
    // linear ease keeps the speed even across each restart.
    luckyCaseWheelTween_ = world.Tweens()
                               .To<float>([this] { return StripX(); }, [this](float x) { SetStripX(x); },
                                          endX, preTime / static_cast<float>(circles))
                               .SetEase(engine::Ease::Linear)
                               .SetLoops(circles, engine::LoopType::Restart)
                               .OnComplete([this] { SetStripX(DefaultRectOffset); })
                               .SetUpdate(true);
    co_await engine::WaitForSecondsRealtime(preTime);

    float distance = world.Rng().Range(MinLastStageDist, MaxLastStageDist);
    // Cutting the stretch to whole steps keeps the cells aligned at its end: 2500 less the
    // remainder 80 is 2420, or 11 steps of 220.
    distance = distance - std::fmod(distance, step) + parts_.padding;
    // The duration comes from the speed of the fast rounds. A cycle of 1320, one round and 1.5
    // seconds make 880 a second, so 2420 takes 2.75 seconds.
    const float stageTime =
        cycle > 0.0f ? distance / (cycle * static_cast<float>(circles) / preTime) : preTime;
    const float lastTarget = DefaultRectOffset - distance;
    // A stretch longer than a cycle would run off the strip, so it is played in pieces of at most
    // one cycle: 2420 over 1320 makes 2.
    const int pieces = cycle > 0.0f ? static_cast<int>(std::ceil(distance / cycle)) : 1;
    float share = 0.0f;
    for (int piece = 0; piece < pieces && share < 1.0f; ++piece) {
        // The share is the part of the distance already done. In the example the first piece runs
        // until 1320 / 2420 = 0.545 and the second from there to 1, on the same ease curve.
        const float from = share * distance;
        const float until =
            std::clamp((from + std::clamp(distance - from, 0.0f, cycle)) / distance, 0.0f, 1.0f);
        luckyCaseWheelTween_.Kill();
        // Both ends of the tween shift right by the distance already covered, which wraps the
        // strip. In the second piece it spans 1660 to -760, and 0.545 of that way lies at 340, the
        // start offset again.
        SetStripX(DefaultRectOffset + from);
        bool reached = false;
        luckyCaseWheelTween_ = world.Tweens()
                                   .To<float>([this] { return StripX(); }, [this](float x) { SetStripX(x); },
                                              from + lastTarget, stageTime)
                                   .SetEase(lastStageEase)
                                   .SetUpdate(true);
        TweenUtilities::StartTweenFromPercentage(luckyCaseWheelTween_, share);
        // The callback writes to locals in the coroutine's frame, so the tween must not outlive
        // the routine.
        TweenUtilities::PlayTweenBeforePercentage(
            luckyCaseWheelTween_, until,
            [&share, &reached](float at) {
                share = at;
                reached = true;
            },
            true);
        co_await engine::WaitUntil([&reached] { return reached; });
    }

    const int count = static_cast<int>(spawnedLuckyTrainCells_.size());
    // At -760 the strip has moved 5 steps, so first is 6, the nearest cell the landing reaches
    // without rolling back. A draw past the last cell is clamped to it.
    const int first = static_cast<int>(std::ceil((DefaultRectOffset - StripX()) / step)) + 1;
    const int winner = std::clamp(world.Rng().Range(first, first + MaxWinnerIndexOffset), 0, count - 1);
    luckyCaseWheelTween_.Kill();
    // Each winner's centre comes to rest at the same place: with no padding, 100 + 220 * winner
    // plus 340 - 220 * (winner - 1) is 660.
    luckyCaseWheelTween_ =
        world.Tweens()
            .To<float>([this] { return StripX(); }, [this](float x) { SetStripX(x); },
                       DefaultRectOffset - step * static_cast<float>(winner - 1), LandingSeconds)
            .SetEase(engine::Ease::InOutSine)
            .SetUpdate(true);
    co_await engine::WaitForSecondsRealtime(LandingSeconds);
    if (LuckyTrainAugmentVisualCell* const cell =
            spawnedLuckyTrainCells_[static_cast<std::size_t>(winner)].Get()) {
        cell->AnimateWinCell(WinAnimationDelay);
    }
    co_await engine::WaitForSecondsRealtime(WinAnimationDelay);
    // Cleared before the call because HandleOnComplete ends in ToDefaultState, which would
    // otherwise stop the routine that is still executing.
    luckyWheelRoutine_ = {};
    HandleOnComplete(winner);
}

// An index outside the strip or a destroyed cell gives no prize, but the callback, the close and
// the release of the pause still follow.
void LuckyTrainScreenControl::HandleOnComplete(int winIndex) {
    if (winIndex >= 0 && static_cast<std::size_t>(winIndex) < spawnedLuckyTrainCells_.size()) {
        if (const LuckyTrainAugmentVisualCell* const cell =
                spawnedLuckyTrainCells_[static_cast<std::size_t>(winIndex)].Get()) {
            const AugmentType won = cell->AugmentVariantCache().Type;
            AugmentCounterForCraft* const counter = ServicesContainer::GetService<AugmentCounterForCraft>();
            // An augment not yet in the run joins it at run level 1, as a pick would bring it; one
            // already in keeps its level.
            if (counter != nullptr && counter->GetAugmentLevel(won) == 0) {
                counter->IncrementAugmentAndCheckFatality(won);
            } else {
                // This is also the path when there is no counter service.
                PubSubService::Publish(AddActiveAugmentEvent(won));
            }
        }
    }
    // The member is emptied before the call, so the same action cannot run twice. It runs while
    // the screen is still up and the run still paused.
    const std::function<void()> complete = std::move(completeAction_);
    completeAction_ = nullptr;
    if (complete) {
        complete();
    }
    ShowScreen(false);
    Block(false);
    if (pausePushed_) {
        pausePushed_ = false;
        if (TimeController* const time = TimeController::I()) {
            time->ChangeScreenTime(false);
        }
    }
    ToDefaultState();
}

void LuckyTrainScreenControl::ToDefaultState() {
    if (engine::ParticleSystem* const particles = parts_.luckyTrainParticle.Get()) {
        particles->Stop();
        particles->SetUseUnscaledTime(false);
    }
    for (const engine::Ref<engine::Animator>& animator :
         {parts_.screenActivationAnimator, parts_.luckyCaseAnimator}) {
        if (engine::Animator* const live = animator.Get()) {
            live->Rebind();
        }
    }
    // The strip tween goes before the routines, since its callbacks use the wheel routine's
    // locals.
    luckyCaseWheelTween_.Kill();
    CustomUtilities::DeactivateRoutine(*this, activateTrainRoutine_);
    CustomUtilities::DeactivateRoutine(*this, luckyWheelRoutine_);
    if (engine::Animator* const animator = parts_.luckyCaseAnimator.Get()) {
        animator->SetUpdateMode(engine::AnimatorUpdateMode::Normal);
    }
    buttonDeactivationTween_.Kill();
    if (engine::Button* const button = parts_.activateButton.Get()) {
        button->GetGameObject().SetActive(true);
    }
}

} // namespace vexium
