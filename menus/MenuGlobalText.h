#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <string>

namespace vexium {

// The menu-wide toast: one short line over everything, such as "No internet connection!<br>Please
// try again later.". It shows at full opacity for a second, fades out over half a second and hides;
// a new text restarts it. Both waits run in real time, so the toast also plays while a run is paused.
class MenuGlobalText : public SingletonComponent<MenuGlobalText> {
public:
    static constexpr double ShowSeconds = 1.0;
    static constexpr double FadeSeconds = 0.5;

    void ShowErrorText(std::string text);

    // Scene set-up: the toast's object (hidden until a text comes) and its label.
    void SetToast(engine::GameObject& toast, engine::Text& label) {
        toast_ = &toast;
        label_ = &label;
    }

protected:
    MenuGlobalText& GetCurrentInstance() override { return *this; }

private:
    engine::Routine ShowAndFade();

    engine::Ref<engine::GameObject> toast_;
    engine::Ref<engine::Text> label_;
    engine::RoutineHandle showRoutine_;
};

} // namespace vexium
