#pragma once

#include "core/types/EnemyType.h"

#include <string>

namespace vexium {

// An alert text of the wave routine.
struct EventTextOnScreenConfig {
    vexium::EnemyType EnemyType = vexium::EnemyType::Undefined;
    std::string Value;
};

} // namespace vexium
