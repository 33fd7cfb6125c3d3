#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string_view>
#include <utility>

namespace vexium {

// The special offer popup: the offer with its value label and a countdown to the end of its
// 12-hour period. When the countdown runs out the offer changes and the popup closes; taking the
// offer marks it bought, and a bought offer is not shown again. The component sits on the popup's
// own object, so its countdown stops while it is hidden.
class SpecialOffer : public engine::Component {
public:
    static constexpr double TickSeconds = 1.0;
    static constexpr std::string_view RefreshPrefix = "Refresh in: ";
    static constexpr std::string_view ValueLabel = "4x";

    // Shows the popup and starts its countdown; `displayCallback` runs when the player closes it.
    void Display(std::function<void()> displayCallback);
    // The close button.
    void Hide();
    // The take button: the offer is bought and the popup closes without the callback.
    void TakeOffer();

    bool IsCountdownRunning() const { return IsRoutineRunning(refreshTimeRoutine_); }

    // Scene set-up.
    void SetTexts(engine::Text& timeLeft, engine::Text& xValue) {
        timeLeft_ = timeLeft;
        xValue_ = xValue;
    }

private:
    engine::Routine RefreshTimeRoutine();
    void StopCountdown();

    engine::Ref<engine::Text> timeLeft_;
    engine::Ref<engine::Text> xValue_;
    engine::RoutineHandle refreshTimeRoutine_;
    std::function<void()> displayCallback_;
};

} // namespace vexium
