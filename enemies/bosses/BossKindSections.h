#pragma once

#include "enemies/EnemyTemplate.h"

#include <nlohmann/json.hpp>

namespace vexium {

// The sections of a kind's data file that tune the bosses whose attacks are their own ("mass",
// "jelly", "dicker", "billy"). Only a boss or a mini-boss may have one, and at most one.
class BossKindSections {
public:
    BossKindSections() = delete;

    // Fills the template's boss tuning from the kind's file; throws std::exception for an unsound
    // section.
    static void Read(const nlohmann::json& json, EnemyTemplate& parsed);
};

} // namespace vexium
