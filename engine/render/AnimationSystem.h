#pragma once

#include "engine/core/EngineSystem.h"

#include <cstddef>
#include <vector>

namespace engine {

class AnimatedComponent;

// Advances every active animator, clip player, particle effect and trail of a world once per
// frame, in the Update phase (after the components' Update and the timed routines, before
// LateUpdate), so a trigger set in Update is seen in the same frame and followers reading the
// animated state in LateUpdate see this frame's result. Components join in OnEnable and leave in
// OnDisable; the list may change while it runs (newcomers wait for the next frame).
class AnimationSystem : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::Animation; }
    AnimationSystem() = default;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;
    ~AnimationSystem() override;

    void Update(World& world) override;

    std::size_t Count() const;

private:
    friend class AnimatedComponent;
    void Add(AnimatedComponent& component);
    void Remove(AnimatedComponent& component);
    void Compact();

    std::vector<AnimatedComponent*> entries_; // not owned; null where one left since the last pass
    std::size_t holes_ = 0;
    bool iterating_ = false;
};

} // namespace engine
