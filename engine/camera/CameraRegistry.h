#pragma once

#include "engine/core/EngineSystem.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;

// The world's enabled cameras on active objects, in the order they were enabled, so drawing finds
// them without searching every object. Cameras join in OnEnable and leave in OnDisable.
class CameraRegistry : public EngineSystem {
public:
    const std::vector<Camera*>& Cameras() const { return cameras_; }

    void Add(Camera& camera) {
        if (slots_.contains(&camera)) {
            return;
        }
        slots_[&camera] = cameras_.size();
        cameras_.push_back(&camera);
    }
    void Remove(const Camera& camera) {
        const auto it = slots_.find(&camera);
        if (it == slots_.end()) {
            return;
        }
        cameras_.erase(cameras_.begin() + static_cast<std::ptrdiff_t>(it->second));
        slots_.erase(it);
        for (std::size_t i = 0; i < cameras_.size(); ++i) {
            slots_[cameras_[i]] = i;
        }
    }

private:
    std::vector<Camera*> cameras_;
    std::unordered_map<const Camera*, std::size_t> slots_;
};

} // namespace engine
