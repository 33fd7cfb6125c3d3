#include "menus/tutorial/TutorialPhaseTwoStageOne.h"

#include "data/augments/AugmentsDataController.h"
#include "data/weapons/WeaponDataController.h"

#include <algorithm>
#include <vector>

namespace vexium::controllers::tutorial::stages::menu::stage_three {

namespace {

// The shards of the first entry of that type; an entry the list lacks holds none.
template <class Entry, class Type> int ShardsOf(const std::vector<Entry>& list, Type type) {
    const auto found = std::ranges::find(list, type, &Entry::Type);
    return found == list.end() ? 0 : found->ShardsAmount;
}

} // namespace

void TutorialPhaseTwoStageOne::ActivateStage() {
    // Each gift is guarded by its own count, so a restart at this step gives only what is still short.
    if (WeaponDataController* const weapons = WeaponDataController::I();
        weapons != nullptr &&
        ShardsOf(weapons->Progress().WeaponList, WeaponType::Pistol) <= kPistolShardsLimit) {
        weapons->AddWeaponShard(WeaponType::Pistol, kGiftedPistolShards, true);
    }
    if (AugmentsDataController* const augments = AugmentsDataController::I();
        augments != nullptr &&
        ShardsOf(augments->Progress().AugmentsList, AugmentType::DoubleWeapon) <= kDoubleWeaponShardsLimit) {
        augments->AddAugmentShard(AugmentType::DoubleWeapon, kGiftedDoubleWeaponShards, true);
    }
    if (TutorialEvent() != nullptr) {
        TutorialEvent()->RaisedEvent(TutorialTriggerCodes::WeaponryUnlockNotice);
    }
}

} // namespace vexium::controllers::tutorial::stages::menu::stage_three
