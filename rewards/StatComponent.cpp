/*
 * Fills one stat line from a StatData and formats its percentage. The sign of the value gives the
 * text's sign, while the colour also depends on IsInverted.
 */
#include "rewards/StatComponent.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace vexium {

std::string StatComponent::FormatPercent(float value) {
    const float magnitude = std::fabs(value);
    const char* const sign = value < 0.0f ? "-" : "+";
    char text[32];
    const double whole = std::round(static_cast<double>(magnitude));
    if (whole >= 1.0) {
        std::snprintf(text, sizeof text, "%s%.0f%%", sign, whole);
        return text;
    }
    // Below half a percent: as many decimals as it takes to show the first digit that is not 0.
    int decimals = 1;
    // For 0.03 the first pass gives 0.3, which rounds to 0, and the second gives 3, so the text is
    // "+0.03%". The cap of 6 ends the loop for 0, which never shows a digit.
    while (decimals < 6 && std::round(magnitude * std::pow(10.0, decimals)) < 1.0) {
        ++decimals;
    }
    std::snprintf(text, sizeof text, "%s%.*f%%", sign, decimals, static_cast<double>(magnitude));
    return text;
}

void StatComponent::SetStatData(const StatData& data) {
    // Thrown before anything changes, so a hidden line stays hidden.
    if (data.StatValue == 0.0f) {
        throw std::out_of_range("StatValue");
    }
    GetGameObject().SetActive(true);
    // An inverted -8 counts as good and shows "-8%" in green.
    const bool good = data.IsInverted ? data.StatValue < 0.0f : data.StatValue > 0.0f;
    if (engine::Text* const name = statName_.Get()) {
        name->SetText(data.Description);
    }
    if (engine::Text* const upgrade = statUpgrade_.Get()) {
        upgrade->SetText(FormatPercent(data.StatValue));
        upgrade->SetColor(good ? GoodColor : BadColor);
    }
    if (engine::Image* const icon = statIcon_.Get()) {
        icon->SetSpriteId(data.StatSprite);
    }
}

void StatComponent::Reset() {
    GetGameObject().SetActive(false);
}

} // namespace vexium
