#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <algorithm>
#include <vector>

namespace vexium {

// What the spawner's parts share of its lists of enemies out, filed under their kinds.
namespace spawned_enemies {

inline void Place(engine::Transform& transform, engine::Vector2 point) {
    transform.SetPositionAndRotation({point.x, point.y, 0.0f}, engine::Quaternion::Identity());
}

template <class T> void Forget(std::vector<engine::Ref<T>>& out, const T& item) {
    const auto found = std::find_if(out.begin(), out.end(),
                                    [&item](const engine::Ref<T>& ref) { return ref.Get() == &item; });
    if (found != out.end()) {
        out.erase(found);
    }
}

// The objects still alive, so a loop over them survives the loop's own releases.
template <class T> std::vector<T*> LiveCopy(const std::vector<engine::Ref<T>>& out) {
    std::vector<T*> live;
    live.reserve(out.size());
    for (const engine::Ref<T>& ref : out) {
        if (T* const item = ref.Get()) {
            live.push_back(item);
        }
    }
    return live;
}

} // namespace spawned_enemies

} // namespace vexium
