#include "engine/render/MaterialProperties.h"

namespace engine {

float MaterialProperties::GetFloat(int id, float fallback) const {
    const auto it = floats_.find(id);
    return it != floats_.end() ? it->second : fallback;
}

Color MaterialProperties::GetColor(int id, Color fallback) const {
    const auto it = colors_.find(id);
    return it != colors_.end() ? it->second : fallback;
}

} // namespace engine
