#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "rewards/AugmentButtons.h"
#include "rewards/AugmentStatsText.h"
#include "rewards/CraftFatalityPanel.h"
#include "rewards/FatalityImageAndName.h"

namespace vexium {

class AugmentCounterForCraft;
class LevelUpController;
class ScreenBlocker;

// The level-up pick: three offers, the selected one's texts and recipe, and the pick button. Each
// pick applies the offer and, after a short moment (and the fatality's animation when the pick
// completed a recipe), shows the next offers or closes the screen. While open it holds one step of
// the run's pause; it gives that step back when it closes, whatever happened in between.
class InGameShopView : public engine::Component {
public:
    static constexpr float ShowSubmissionDelay = 0.7f;

    // Once: the services, the buttons, the selection and the pick button.
    void InitializeView();
    void DeactivateView();
    // Shows the screen, pauses the run and shows the first of `timesToUpgrade` sets of offers.
    void Open(int timesToUpgrade);
    // Level-ups that arrive while the screen is open add their picks to the ones still due.
    void AddPicks(int timesToUpgrade);
    void PopulateCraft(int timesToUpgrade, bool logEvent);
    void PopulateCraft() { PopulateCraft(timesToUpgrade_, true); }
    // The pick button's handler; a click while a pick is being applied is ignored.
    void Submit();

    bool IsOpen() const { return pausePushed_; }
    bool IsSubmitting() const { return submitting_; }
    int TimesToUpgrade() const { return timesToUpgrade_; }
    // Sets of offers shown in this run.
    int LevelCounter() const { return levelCounter_; }
    AugmentButtons* Buttons() const { return augmentButtons_.Get(); }

    struct Parts {
        engine::Ref<FatalityImageAndName> fatalityImageAndName;
        engine::Ref<AugmentButtons> augmentButtons;
        engine::Ref<CraftFatalityPanel> craftFatalityPanel;
        engine::Ref<AugmentStatsText> augmentStatsText;
        engine::Ref<engine::Button> submitButton;
        // The level bar, whose bar-full effect the Heal option also ends.
        engine::Ref<LevelUpController> levelBar;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }

protected:
    // Whatever switched the screen off gives the pause step and the blocker back.
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine SubmitRoutine();
    void OnAugmentSelected(AugmentType type);
    void OnRunStarted();
    void Close();
    void Block(bool blocked);
    void PopPause();

    Parts parts_;
    engine::Ref<AugmentButtons> augmentButtons_;
    engine::Ref<AugmentCounterForCraft> augmentCounterForCraft_;
    engine::Ref<ScreenBlocker> screenBlockerService_;
    engine::UiListenerId submitListener_ = 0;
    engine::RoutineHandle submitRoutine_;
    int timesToUpgrade_ = 0;
    int levelCounter_ = 0;
    bool submitting_ = false;
    bool pausePushed_ = false;
    bool initialized_ = false;
};

} // namespace vexium
