#pragma once

#include "engine/core/EngineSystem.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class ParticleSystem;
class SpriteRenderer;
class TextMesh;
class TrailRenderer;

// The world's drawable components that are active and enabled, so drawing visits what can be seen
// instead of searching every object. Renderers join in OnEnable and leave in OnDisable; each list
// is in no particular order, and every entry carries the sequence number of its joining so that
// drawing can break ties between equal sorting orders the same way every frame.
class RendererRegistry : public EngineSystem {
public:
    template <class T> class List {
    public:
        struct Entry {
            T* renderer = nullptr;
            std::uint64_t sequence = 0;
        };

        const std::vector<Entry>& Entries() const { return entries_; }
        std::size_t Size() const { return entries_.size(); }

    private:
        friend class RendererRegistry;
        void Add(T& renderer, std::uint64_t sequence) {
            if (slots_.contains(&renderer)) {
                return;
            }
            slots_[&renderer] = entries_.size();
            entries_.push_back({&renderer, sequence});
        }
        void Remove(const T& renderer) {
            const auto it = slots_.find(&renderer);
            if (it == slots_.end()) {
                return;
            }
            const std::size_t slot = it->second;
            slots_.erase(it);
            entries_[slot] = entries_.back();
            entries_.pop_back();
            if (slot < entries_.size()) {
                slots_[entries_[slot].renderer] = slot;
            }
        }

        std::vector<Entry> entries_;
        std::unordered_map<const T*, std::size_t> slots_;
    };

    void Add(SpriteRenderer& r) { sprites_.Add(r, next_++); }
    void Remove(const SpriteRenderer& r) { sprites_.Remove(r); }
    void Add(TextMesh& r) { texts_.Add(r, next_++); }
    void Remove(const TextMesh& r) { texts_.Remove(r); }
    void Add(TrailRenderer& r) { trails_.Add(r, next_++); }
    void Remove(const TrailRenderer& r) { trails_.Remove(r); }
    void Add(ParticleSystem& r) { particles_.Add(r, next_++); }
    void Remove(const ParticleSystem& r) { particles_.Remove(r); }

    const List<SpriteRenderer>& Sprites() const { return sprites_; }
    const List<TextMesh>& Texts() const { return texts_; }
    const List<TrailRenderer>& Trails() const { return trails_; }
    const List<ParticleSystem>& Particles() const { return particles_; }

private:
    List<SpriteRenderer> sprites_;
    List<TextMesh> texts_;
    List<TrailRenderer> trails_;
    List<ParticleSystem> particles_;
    std::uint64_t next_ = 0;
};

// Puts a renderer on its world's registry (bringing the registry when the world has none yet), or
// takes it off.
template <class T> void JoinRendererRegistry(T& renderer) {
    renderer.GetWorld().template System<RendererRegistry>().Add(renderer);
}
template <class T> void LeaveRendererRegistry(T& renderer) {
    if (RendererRegistry* registry = renderer.GetWorld().template FindSystem<RendererRegistry>()) {
        registry->Remove(renderer);
    }
}

} // namespace engine
