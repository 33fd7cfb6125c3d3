#pragma once

#include "engine/persist/JsonValue.h"
#include "engine/tween/Ease.h"

#include <string_view>

namespace vexium {

// Checked reads of the fields the bosses' own sections share.
namespace boss_stats_fields {

// A float of 0 or more.
float NotNegative(const engine::JsonValue& section, std::string_view key);
// A float above 0.
float Positive(const engine::JsonValue& section, std::string_view key);
// An int of 0 or more.
int NotNegativeInt(const engine::JsonValue& section, std::string_view key);
// An ease by its name ("OutQuad").
engine::Ease EaseField(const engine::JsonValue& section, std::string_view key);

} // namespace boss_stats_fields

} // namespace vexium
