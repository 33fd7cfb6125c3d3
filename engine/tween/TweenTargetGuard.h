#pragma once

#include "engine/tween/TweenTypes.h"

#include <memory>

namespace engine {

class TweenManager;

namespace tween_detail {
class TweenSystem;
}

// Kills every tween of one target when it goes out of scope. An animated object holds one as a member
// (declared last, so it goes first), and no tween can then call a setter on it after it is gone. Safe
// to outlive the manager.
class TweenTargetGuard {
public:
    TweenTargetGuard() = default;
    TweenTargetGuard(TweenManager& manager, TweenTargetKey target);
    TweenTargetGuard(const TweenTargetGuard&) = delete;
    TweenTargetGuard& operator=(const TweenTargetGuard&) = delete;
    TweenTargetGuard(TweenTargetGuard&& other) noexcept;
    TweenTargetGuard& operator=(TweenTargetGuard&& other) noexcept;
    ~TweenTargetGuard();

    // Kills the target's tweens now, without completing them; the guard stays armed.
    void KillTweens() const;
    TweenTargetKey Target() const { return target_; }

private:
    std::weak_ptr<tween_detail::TweenSystem> system_;
    TweenTargetKey target_ = nullptr;
};

} // namespace engine
