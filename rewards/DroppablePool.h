#pragma once

#include "core/events/ListenerToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace vexium {

// The pool of one pickup template. It makes pickups from the template under a parent object, hands
// them out active and takes them back when they raise their own release event (OnRelease with the
// pickup), switched off. Taking a pickup back twice is refused; at most 10000 idle pickups are kept.
//
// It listens to a pickup only while the pickup is out, and leaves before it switches the pickup off,
// so the release the switch-off raises reaches nobody. The extra hooks run after the pool's own
// steps on the way out and before them on the way back.
template <class T> class DroppablePool {
public:
    struct Hooks {
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
    };

    DroppablePool(engine::World& world, engine::Prefab prefab, engine::Ref<engine::GameObject> parent,
                  Hooks hooks = {})
        : world_(world), prefab_(std::move(prefab)), parent_(std::move(parent)), hooks_(std::move(hooks)),
          pool_(typename engine::ObjectPool<T>::Actions{
              [this] { return Create(); }, [this](T& d) { OnGet(d); }, [this](T& d) { OnRelease(d); },
              [this](T& d) { world_.Destroy(d.GetGameObject()); }}) {}

    // Leaves every pickup still out, so none calls back into a pool that is gone.
    ~DroppablePool() {
        for (const engine::Ref<T>& out : out_) {
            if (T* const droppable = out.Get()) {
                droppable->OnRelease.RemoveListener(token_);
            }
        }
    }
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
    std::vector<T*> Out() const {
        std::vector<T*> live;
        for (const engine::Ref<T>& out : out_) {
            if (T* const droppable = out.Get()) {
                live.push_back(droppable);
            }
        }
        return live;
    }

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

    void OnGet(T& droppable) {
        droppable.OnRelease.AddListener(token_, [this](T& /*sender*/, T& released) { Release(released); });
        std::erase_if(out_, [](const engine::Ref<T>& out) { return out.Get() == nullptr; });
        out_.emplace_back(&droppable);
        droppable.GetGameObject().SetActive(true);
        if (hooks_.onGet) {
            hooks_.onGet(droppable);
        }
    }

    void OnRelease(T& droppable) {
        if (hooks_.onRelease) {
            hooks_.onRelease(droppable);
        }
        droppable.OnRelease.RemoveListener(token_);
        std::erase_if(out_, [&droppable](const engine::Ref<T>& out) {
            return out.Get() == nullptr || out.Get() == &droppable;
        });
        droppable.GetGameObject().SetActive(false);
    }

    engine::World& world_;
    engine::Prefab prefab_;
    engine::Ref<engine::GameObject> parent_;
    Hooks hooks_;
    ListenerToken token_;
    std::vector<engine::Ref<T>> out_;
    engine::ObjectPool<T> pool_;
};

} // namespace vexium
