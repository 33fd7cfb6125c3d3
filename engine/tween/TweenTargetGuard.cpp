#include "engine/tween/TweenTargetGuard.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenSystem.h"

#include <utility>

namespace engine {

TweenTargetGuard::TweenTargetGuard(TweenManager& manager, TweenTargetKey target)
    : system_(manager.system_), target_(target) {}

TweenTargetGuard::TweenTargetGuard(TweenTargetGuard&& other) noexcept
    : system_(std::move(other.system_)), target_(std::exchange(other.target_, nullptr)) {}

TweenTargetGuard& TweenTargetGuard::operator=(TweenTargetGuard&& other) noexcept {
    if (this != &other) {
        KillTweens();
        system_ = std::move(other.system_);
        target_ = std::exchange(other.target_, nullptr);
    }
    return *this;
}

TweenTargetGuard::~TweenTargetGuard() {
    KillTweens();
}

void TweenTargetGuard::KillTweens() const {
    if (target_ == nullptr) {
        return;
    }
    if (const auto system = system_.lock()) {
        system->KillAll(target_, false);
    }
}

} // namespace engine
