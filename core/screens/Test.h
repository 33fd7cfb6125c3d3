#pragma once

#include "core/screens/ScreensSwitcher.h"
#include "core/screens/UIScreen.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace vexium {

// A demonstration of the screen switcher: a button that flips between two screens in series behind
// the blocker.
class Test : public engine::Component {
public:
    // The button: from the open screen to the other one (to the first when none is open yet).
    void ChangeScreen();

    UIScreen* OpenedScreen() const { return openedScreen_.Get(); }

    // Scene set-up.
    void SetScreens(UIScreen& screen1, UIScreen& screen2) {
        screen1_ = screen1;
        screen2_ = screen2;
    }

protected:
    void Awake() override;

private:
    engine::Ref<UIScreen> screen1_;
    engine::Ref<UIScreen> screen2_;
    engine::Ref<ScreensSwitcher> screensSwitcher_;
    engine::Ref<UIScreen> openedScreen_;
};

} // namespace vexium
