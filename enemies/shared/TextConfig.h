#pragma once

#include <string>

namespace vexium {

// The texts a wave shows as it starts and near its end; either may be empty.
struct TextConfig {
    std::string onWaveStartText = {};
    std::string onWaveEndText = {};
};

} // namespace vexium
