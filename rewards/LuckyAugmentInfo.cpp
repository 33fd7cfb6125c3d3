/*
 * Fills one prize panel, then holds the awaiting routine for a moment. Each part is guarded on its
 * own, so a missing view, animator or label drops only that part and the wait still runs.
 */
#include "rewards/LuckyAugmentInfo.h"

#include "data/augments/AugmentsDataController.h"
#include "rewards/ShopCardItem.h"

namespace vexium {

engine::Routine LuckyAugmentInfo::Show(AugmentType augmentType, int augmentLevel) {
    if (AugmentViewWithLevels* const view = augmentViewWithLevels_.Get()) {
        view->Render(augmentType, true, augmentLevel);
    }
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(ShowTrigger);
    }
    if (const AugmentsDataController* const augments = AugmentsDataController::I()) {
        const AugmentVariant record = augments->GetAugmentByType(augmentType);
        // The colour is set together with the name, so a record without a name also leaves the
        // label's previous colour.
        if (engine::Text* const name = augmentName_.Get(); name != nullptr && !record.Name.empty()) {
            name->SetText(record.Name);
            name->SetColor(ShopCardItem::GetColor(record.Tier));
        }
        if (engine::Text* const description = augmentDescription_.Get();
            description != nullptr && !record.Description.empty()) {
            description->SetText(record.Description);
        }
    }
    // Waits in real time, so it ends even while the time scale is 0.
    co_await engine::WaitForSecondsRealtime(ShowSeconds);
}

} // namespace vexium
