#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace vexium {

// The piggy-bank panel of the end-of-run plaque: what the piggy bank will hold once the run's kills
// are counted, against its cap. It only shows; the menu adds the kills when the run is cleared.
class PiggyBankGameplay : public engine::Component {
public:
    // The piggy bank opens at this account level.
    static constexpr int UnlockAccountLevel = 4;
    // Full width of the fill bar.
    static constexpr float FillWidth = 870.0f;

    // Below the unlock level nothing; otherwise the panel with "Level {0}", the cap (500 at piggy
    // level 0, else 460), the preview min(stored + kills / 10, cap), counted as the
    // run's end will count them, and the fill bar at
    // (preview - 160) x 870 / (cap - 160). Nothing stored changes.
    void EnablePig(int enemiesKilled);

    static int Cap(int piggyLevel) { return piggyLevel == 0 ? 500 : 460; }

    // Scene set-up.
    struct Parts {
        engine::Ref<engine::GameObject> panel;
        engine::Ref<engine::Text> levelText;
        engine::Ref<engine::Text> capText;
        engine::Ref<engine::Text> amountText;
        engine::Ref<engine::RectTransform> fill;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }

private:
    Parts parts_;
};

} // namespace vexium
