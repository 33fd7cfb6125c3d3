#include "engine/render/AnimatedComponent.h"

#include "engine/core/World.h"
#include "engine/render/AnimationSystem.h"

namespace engine {

AnimatedComponent::~AnimatedComponent() {
    if (system_ != nullptr) {
        system_->Remove(*this);
    }
}

void AnimatedComponent::OnEnable() {
    if (system_ == nullptr) {
        GetWorld().System<AnimationSystem>().Add(*this);
    }
}

void AnimatedComponent::OnDisable() {
    if (system_ != nullptr) {
        system_->Remove(*this);
    }
}

} // namespace engine
