#pragma once

#include "menus/header/HeaderDisplayBase.h"

namespace vexium {

// Counters that only signal a change with their pop: they show no stored value and keep the last
// one they heard.
class ShardsDisplay : public HeaderDisplayBase {};
class GachaLabKeyDisplay : public HeaderDisplayBase {};
class GachaSecretKeyDisplay : public HeaderDisplayBase {};
class DailyWeeklyDisplay : public HeaderDisplayBase {};

} // namespace vexium
