#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/StatData.h"

#include <string>

namespace vexium {

// One stat line of an augment's text block: icon, label and the change it brings, green when it
// helps the hero and red when it does not.
class StatComponent : public engine::Component {
public:
    static constexpr engine::Color GoodColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color BadColor{1.0f, 0.0f, 0.0f, 1.0f};

    // Shows the line. A value of exactly 0 is refused with std::out_of_range: the text block never
    // shows one.
    void SetStatData(const StatData& data);
    // Hides the line.
    void Reset();

    // "+15%", "-8%", "+0.4%": the nearest whole percent, or, for a change smaller than half a
    // percent, its first significant digit.
    static std::string FormatPercent(float value);

    // Template set-up.
    void SetParts(engine::Image& statIcon, engine::Text& statName, engine::Text& statUpgrade) {
        statIcon_ = statIcon;
        statName_ = statName;
        statUpgrade_ = statUpgrade;
    }

    engine::Text* StatName() const { return statName_.Get(); }
    engine::Text* StatUpgrade() const { return statUpgrade_.Get(); }
    engine::Image* StatIcon() const { return statIcon_.Get(); }

private:
    engine::Ref<engine::Image> statIcon_;
    engine::Ref<engine::Text> statName_;
    engine::Ref<engine::Text> statUpgrade_;
};

} // namespace vexium
