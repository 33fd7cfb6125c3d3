#include "menus/tutorial/TutorialPhaseThreeStageTwo.h"

#include "data/store/StoreDataController.h"

namespace vexium::controllers::tutorial::stages::menu::stage_two {

void TutorialPhaseThreeStageTwo::ActivateStage() {
    // Given on every activation, but only to a player with no key left, so a restart gives no more.
    if (StoreDataController* const store = StoreDataController::I();
        store != nullptr && store->Progress().CurrentLabKeys <= 0) {
        store->LabKeysRewarded(kGiftedLabKeys, true);
    }
    ShowHint();
}

} // namespace vexium::controllers::tutorial::stages::menu::stage_two
