#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace vexium {

// The piggy bank popup: its level, the gems it holds, a fill bar towards its threshold and a value
// label; once it holds 320 gems or more, the take button that breaks it and pays the gems out, and a
// countdown to the time an untaken piggy bank falls back to its start amount. The component sits on
// the popup's own object: shown and hidden with it, so its countdown stops while it is hidden.
class PiggyBank : public engine::Component {
public:
    // Full width of the fill bar.
    static constexpr float FillWidth = 870.0f;
    static constexpr double TickSeconds = 1.0;
    static constexpr std::string_view RefreshPrefix = "Refresh in: ";

    // Shows the popup, keeps `displayCallback` for its closing and draws it.
    void Display(std::function<void()> displayCallback);
    // The close button: the callback runs after the popup is hidden.
    void Hide();
    // Redraws from the hub's values; a piggy bank not started yet is started first.
    void UpdateUI();
    // The take button: the gems go to the reward popup, the piggy bank to its next level.
    void TakePiggyBank();

    bool IsCountdownRunning() const { return IsRoutineRunning(refreshTimeRoutine_); }

    // The value label for an amount: "x{0:F1}" of amount / 80.
    static std::string ValueLabel(int amount);
    // The fill bar's width for an amount at a piggy level, within the bar's frame.
    static float BarWidth(int amount, int piggyLevel);
    // The threshold shown for a piggy level.
    static int MaxThreshold(int piggyLevel) { return 460 + 20 * piggyLevel; }

    // Scene set-up.
    struct Parts {
        engine::Ref<engine::GameObject> enabledButton;
        engine::Ref<engine::GameObject> disabledButton;
        engine::Ref<engine::Text> xValue;
        engine::Ref<engine::Text> level;
        engine::Ref<engine::Text> maxThreshold;
        engine::Ref<engine::Text> currentAmount;
        engine::Ref<engine::Text> refreshTime;
        engine::Ref<engine::RectTransform> bar;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }

private:
    engine::Routine RefreshTimeRoutine();
    void StopCountdown();
    void ShowRefreshTime(bool shown);

    Parts parts_;
    engine::RoutineHandle refreshTimeRoutine_;
    std::function<void()> displayCallback_;
};

} // namespace vexium
