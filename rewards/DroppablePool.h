#pragma once

#include "core/pooling/LivePool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace vexium {

// The pool of one pickup template: a live pool whose pickups are made from the template under a
// parent object, switched off until they are handed out. The extra hooks run after the pool's own
// steps on the way out and before them on the way back.
template <class T> class DroppablePool {
public:
    struct Hooks {
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
    };

    DroppablePool(engine::World& world, engine::Prefab prefab, engine::Ref<engine::GameObject> parent,
                  Hooks hooks = {})
        : world_(world), prefab_(std::move(prefab)), parent_(std::move(parent)),
          pool_(typename LivePool<T>::Actions{[this] { return Create(); },
                                              std::move(hooks.onGet),
                                              std::move(hooks.onRelease),
                                              {},
                                              [this](T& d) { world_.Destroy(d.GetGameObject()); }}) {}
    DroppablePool(const DroppablePool&) = delete;
    DroppablePool& operator=(const DroppablePool&) = delete;

    // Where pickups made from now on are put.
    void SetParent(engine::Ref<engine::GameObject> parent) { parent_ = std::move(parent); }

    // An active pickup, or nullptr when the template makes none.
    T* Get() { return pool_.Get(); }
    // False, with an error logged, when the pickup is idle here already.
    bool Release(T& droppable) { return pool_.Release(droppable); }
    // Destroys every idle pickup; pickups out stay out.
    void Clear() { pool_.Clear(); }

    std::size_t CountInactive() const { return pool_.CountInactive(); }
    // The live pickups handed out and not yet back.
    std::vector<T*> Out() const { return pool_.Live(); }

private:
    T* Create() {
        engine::Transform* const parent = parent_ ? &parent_->GetTransform() : nullptr;
        // Made switched off, so that handing it out is what wakes it.
        const engine::Prefab& inner = prefab_;
        engine::GameObject& object = world_.Instantiate(engine::Prefab(inner.Name(),
                                                                       [&inner](engine::GameObject& root) {
                                                                           inner.Build(root);
                                                                           root.SetActive(false);
                                                                       }),
                                                        parent);
        return object.template GetComponent<T>();
    }

    engine::World& world_;
    engine::Prefab prefab_;
    engine::Ref<engine::GameObject> parent_;
    LivePool<T> pool_;
};

} // namespace vexium
