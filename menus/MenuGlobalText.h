#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <optional>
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

    // Scene set-up: the toast's object (hidden until a text comes), its label and the backdrop
    // the label stands on, which fades with it.
    void SetToast(engine::GameObject& toast, engine::Text& label, engine::Image* backdrop = nullptr) {
        toast_ = &toast;
        label_ = &label;
        backdrop_ = backdrop;
        backdropAlpha_ = backdrop != nullptr ? backdrop->GetColor().a : 0.0f;
    }
    // While `band` shows (the menu's bottom bar), the toast stands on it instead of on the
    // screen's bottom edge, so it never covers the bar's labels.
    void KeepClearOf(engine::RectTransform& band) { clearOf_ = &band; }

protected:
    MenuGlobalText& GetCurrentInstance() override { return *this; }

private:
    engine::Routine ShowAndFade();
    // The label's opacity, and the backdrop's in proportion.
    void SetOpacity(float alpha);
    // Stands the toast on the band it keeps clear of while that shows, else where it was placed.
    void PlaceToast(engine::GameObject& toast);

    engine::Ref<engine::GameObject> toast_;
    engine::Ref<engine::Text> label_;
    engine::Ref<engine::Image> backdrop_;
    float backdropAlpha_ = 0.0f;
    engine::Ref<engine::RectTransform> clearOf_;
    std::optional<float> placedLift_;
    engine::RoutineHandle showRoutine_;
};

} // namespace vexium
