#include "menus/store/StoreMenuController.h"

#include "core/ui/ScrollViewFocusFunctions.h"
#include "engine/ui/RectTransform.h"

namespace vexium {

int StoreMenuController::SectionIndex(RequiredResource type) {
    switch (type) {
    case RequiredResource::Shards:
        return 0;
    case RequiredResource::Gems:
        return 1;
    case RequiredResource::Coins:
    case RequiredResource::Vexiums:
        return 2;
    }
    return 2;
}

void StoreMenuController::ScrollToResource(RequiredResource type) {
    lastScrollRequest_ = type;
    StopRoutine(scrollRoutine_);
    scrollRoutine_ = StartRoutine(ScrollRoutine(SectionIndex(type)));
}

engine::Routine StoreMenuController::ScrollRoutine(int section) {
    co_await engine::WaitForSeconds(kScrollDelaySeconds);
    if (storeContainers_.empty() || section >= static_cast<int>(storeContainers_.size())) {
        co_return;
    }
    engine::GameObject* const container = storeContainers_[static_cast<std::size_t>(section)].Get();
    engine::ScrollRect* const scrollRect = scrollRect_.Get();
    if (container == nullptr || scrollRect == nullptr) {
        co_return;
    }
    StopRoutine(focusRoutine_);
    engine::RectTransform& item = engine::EnsureRectTransform(*container);
    if (container->GetTransform().LocalPosition() != engine::Vector3{}) {
        focusRoutine_ =
            StartRoutine(ScrollViewFocusFunctions::FocusOnItemRoutine(*scrollRect, item, kScrollSpeed));
    }
}

} // namespace vexium
