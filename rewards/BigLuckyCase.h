#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "rewards/AugmentsForLuckyCase.h"
#include "rewards/FatalityImageAndName.h"
#include "rewards/LuckyAugmentInfo.h"
#include "rewards/LuckyCaseAnimator.h"
#include "rewards/LuckyCaseAugments.h"

#include <functional>
#include <utility>
#include <vector>

namespace vexium {

class AugmentCounterForCraft;
class ScreenBlocker;

// The lucky-case screen. A touched case pauses the run and opens a board of augment cells; the
// Activate button lights up the prize cells one after another and describes each prize; the Continue
// button raises the run level of every prize (activating those new to the run, completing recipes),
// reveals the fatality of the last completed recipe, and closes the screen, which gives the run's
// pause back. One case is open at a time. Everything runs in real time.
//
// The screen holds one step of the run's pause and at most one request of the screen blocker, and
// gives both back whenever it closes: after Continue, when the run ends, or when it is switched off.
class BigLuckyCase : public engine::Component {
public:
    static constexpr float OpenDelay = 0.05f;
    static constexpr float ButtonScaleSeconds = 0.3f;
    static constexpr float HighlightStartDelay = 0.1f;
    static constexpr float AfterHighlightDelay = 0.35f;
    static constexpr float DefaultBeforeContinueDelay = 0.1f;
    static constexpr float DefaultAfterContinueDelay = 0.6f;

    enum class Stage { Closed, Opening, WaitingForActivate, Highlighting, WaitingForContinue, Applying };

    // False, changing nothing, while a case is open; otherwise opens the board of `augmentsToGet`
    // prizes: when it returns the run is paused and the board drawn.
    bool ActivateLuckyCase(int augmentsToGet);
    // The Activate button's handler: the highlight, once the board stands.
    void StartLuckyCaseAnimation();
    // The Continue button's handler: the prizes applied, once they are described.
    void ApplyAugments();
    // Closes the case: the pause step and the blocker given back.
    void DeactivateLuckyCase();
    // Buttons, info backdrop and info panels hidden.
    void ToDefaultState();

    bool InProcess() const { return inProcess_; }
    Stage CurrentStage() const { return stage_; }
    const AugmentsForLuckyCase& Board() const { return augmentsForLuckyCase_; }
    const std::vector<AugmentType>& SavedAugments() const { return savedAugments_; }
    std::size_t InfoPanels() const { return luckyAugmentInfos_.size(); }

    float beforeContinueDelay = DefaultBeforeContinueDelay;
    float afterContinueDelay = DefaultAfterContinueDelay;

    struct Parts {
        engine::Ref<LuckyCaseAnimator> luckyCaseAnimator;
        engine::Ref<engine::GameObject> fatalityBackground;
        engine::Ref<FatalityImageAndName> fatalityImageAndName;
        engine::Ref<LuckyCaseAugments> luckyCaseAugments;
        engine::Ref<engine::GameObject> luckyCaseParent;
        engine::Ref<engine::Button> activateButton;
        engine::Ref<engine::Button> continueButton;
        std::vector<engine::Ref<LuckyAugmentInfo>> luckyAugmentInfos;
        engine::Ref<engine::Image> infosBackground;
        // Makes info panel `index` when a case has more prizes than there are panels, so that every
        // prize is described; may be empty.
        std::function<LuckyAugmentInfo*(int index)> makeInfoPanel;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }

protected:
    void Awake() override;
    void OnEnable() override;
    // Whatever switched the screen off closes an open case.
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine PopulateLuckyCase(int augmentsToGet);
    engine::Routine LuckyTrainProcess();
    engine::Routine ApplyAugmentsProcess();
    engine::Routine SpawnAugmentInfo(int index, AugmentType augmentType);
    engine::Routine ScaleIn(engine::Button* button);
    LuckyAugmentInfo* InfoPanel(int index);
    void OnGameFinished();
    void Abort();
    void Block(bool blocked);
    void ShowButton(engine::Button* button, bool shown);

    Parts parts_;
    std::vector<engine::Ref<LuckyAugmentInfo>> luckyAugmentInfos_;
    AugmentsForLuckyCase augmentsForLuckyCase_;
    std::vector<AugmentType> savedAugments_;
    engine::Ref<AugmentCounterForCraft> augmentCounterForCraft_;
    engine::Ref<ScreenBlocker> screenBlocker_;
    engine::UiListenerId activateListener_ = 0;
    engine::UiListenerId continueListener_ = 0;
    engine::RoutineHandle populateRoutine_;
    engine::RoutineHandle animationRoutine_;
    engine::RoutineHandle applyAugmentRoutine_;
    engine::Tween buttonScale_;
    Stage stage_ = Stage::Closed;
    bool inProcess_ = false;
    bool pausePushed_ = false;
    bool blocking_ = false;
};

} // namespace vexium
