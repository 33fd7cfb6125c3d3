#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonParseResult {
    std::optional<nlohmann::json> json;
    // Empty on success; otherwise what is wrong and where: the field (as "weapons[2].level"), the
    // line and the column.
    std::string error;

    bool Ok() const { return json.has_value(); }
};

// Parses a JSON document of a data file. Unlike a plain parse it never throws, names the field where
// the text goes wrong (a number too large for a double, such as 1e309, included), and refuses
// documents nested deeper than kMaxJsonDepth. Comments are allowed when asked for.
inline constexpr std::size_t kMaxJsonDepth = 256;
JsonParseResult ParseJsonDocument(std::string_view text, bool allowComments);

} // namespace engine
