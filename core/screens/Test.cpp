#include "core/screens/Test.h"

#include "core/services/ServicesContainer.h"

namespace vexium {

void Test::Awake() {
    screensSwitcher_ = ServicesContainer::GetService<ScreensSwitcher>();
}

void Test::ChangeScreen() {
    ScreensSwitcher* const switcher = screensSwitcher_.Get();
    if (switcher == nullptr) {
        return;
    }
    UIScreen* const target = openedScreen_.Get() == screen1_.Get() ? screen2_.Get() : screen1_.Get();
    const engine::Ref<Test> self(*this);
    const engine::Ref<UIScreen> targetRef(target);
    switcher->SwitchScreens(
        openedScreen_.Get(), target, nullptr,
        [self, targetRef] {
            if (Test* const live = self.Get()) {
                live->openedScreen_ = targetRef;
            }
        },
        ScreensTransitionType::InSeries, true);
}

} // namespace vexium
