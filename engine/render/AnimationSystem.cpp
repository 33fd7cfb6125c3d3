#include "engine/render/AnimationSystem.h"

#include "engine/core/World.h"
#include "engine/render/AnimatedComponent.h"

#include <algorithm>

namespace engine {

AnimationSystem::~AnimationSystem() {
    for (AnimatedComponent* c : entries_) {
        if (c != nullptr) {
            c->system_ = nullptr;
            c->slot_ = AnimatedComponent::kNoSlot;
        }
    }
}

void AnimationSystem::Add(AnimatedComponent& component) {
    // Outside a pass, a list more hole than entry closes up first, so coming and going between
    // passes never grows it without bound.
    if (!iterating_ && 2 * holes_ > entries_.size()) {
        Compact();
    }
    component.system_ = this;
    component.slot_ = entries_.size();
    entries_.push_back(&component);
}

void AnimationSystem::Remove(AnimatedComponent& component) {
    if (component.system_ != this || component.slot_ >= entries_.size()) {
        return;
    }
    // The hole closes before the next pass, so taking many out (a crowd torn down at once)
    // costs each of them the same, not the length of the list.
    entries_[component.slot_] = nullptr;
    component.system_ = nullptr;
    component.slot_ = AnimatedComponent::kNoSlot;
    ++holes_;
}

void AnimationSystem::Compact() {
    std::erase(entries_, nullptr);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        entries_[i]->slot_ = i;
    }
    holes_ = 0;
}

void AnimationSystem::Update(World& world) {
    if (holes_ > 0) {
        Compact();
    }
    const float scaled = world.Time().DeltaTime();
    const float unscaled = world.Time().UnscaledDeltaTime();
    // Indexing, not iterators: advancing may add entries (they wait for the next frame) or
    // remove them (their slots read as null).
    iterating_ = true;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (AnimatedComponent* c = entries_[i]) {
            c->Advance(scaled, unscaled);
        }
    }
    iterating_ = false;
}

std::size_t AnimationSystem::Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const AnimatedComponent* c) { return c != nullptr; }));
}

} // namespace engine
