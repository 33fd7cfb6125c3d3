#pragma once

#include "core/events/ListenerToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace vexium {

// The pool of one kind of run object that sends itself back (an enemy, a shot, a pickup, a mark),
// with the list of those it has handed out and not had back. `T` raises `OnRelease` (sender,
// released) when it is done; the pool listens to an object only while it is out and stops before
// it switches the object off, so the release the switch-off raises reaches nobody and each return
// happens once. Handing an object back twice is refused (logged); at most 10000 idle are kept.
//
// The caller's hooks run after the pool's own steps on the way out (listened to, listed, switched
// on), and round them on the way back: `onReleasing` before, `onReleased` after.
template <class T> class LivePool {
public:
    struct Actions {
        // A new object, or nullptr when the template gives none.
        std::function<T*()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onReleasing;
        std::function<void(T&)> onReleased;
        // An object the pool lets go of; by default its scene object is destroyed.
        std::function<void(T&)> onDestroy;
    };

    explicit LivePool(Actions actions)
        : actions_(std::move(actions)),
          pool_(typename engine::ObjectPool<T>::Actions{
              [this] { return actions_.create ? actions_.create() : nullptr; },
              [this](T& item) { OnGet(item); }, [this](T& item) { OnRelease(item); },
              [this](T& item) { OnDestroy(item); }}) {}

    // Stops listening to every object still out, so none calls back into a pool that is gone.
    ~LivePool() {
        for (T* const item : Live()) {
            item->OnRelease.RemoveListener(token_);
        }
    }
    LivePool(const LivePool&) = delete;
    LivePool& operator=(const LivePool&) = delete;

    // An active object, or nullptr when none can be made.
    T* Get() { return pool_.Get(); }
    // False, with an error logged, when the object is idle here already.
    bool Release(T& item) { return pool_.Release(item); }
    // Lets go of every idle object; those out stay out and may come back later.
    void Clear() { pool_.Clear(); }

    // The live objects out, as a copy: a loop over it survives the loop's own returns.
    std::vector<T*> Live() const {
        std::vector<T*> live;
        live.reserve(out_.size());
        for (const engine::Ref<T>& ref : out_) {
            if (T* const item = ref.Get()) {
                live.push_back(item);
            }
        }
        return live;
    }
    std::size_t LiveCount() const {
        return static_cast<std::size_t>(std::count_if(
            out_.begin(), out_.end(), [](const engine::Ref<T>& ref) { return ref.Get() != nullptr; }));
    }
    // Objects made and not let go of (idle or out), and the idle ones.
    std::size_t CountAll() const { return pool_.CountAll(); }
    std::size_t CountInactive() const { return pool_.CountInactive(); }

private:
    void OnGet(T& item) {
        item.OnRelease.AddListener(token_, [this](T& /*sender*/, T& released) { Release(released); });
        std::erase_if(out_, [](const engine::Ref<T>& ref) { return ref.Get() == nullptr; });
        out_.emplace_back(&item);
        item.GetGameObject().SetActive(true);
        if (actions_.onGet) {
            actions_.onGet(item);
        }
    }

    void OnRelease(T& item) {
        if (actions_.onReleasing) {
            actions_.onReleasing(item);
        }
        item.OnRelease.RemoveListener(token_);
        std::erase_if(
            out_, [&item](const engine::Ref<T>& ref) { return ref.Get() == nullptr || ref.Get() == &item; });
        item.GetGameObject().SetActive(false);
        if (actions_.onReleased) {
            actions_.onReleased(item);
        }
    }

    void OnDestroy(T& item) {
        if (actions_.onDestroy) {
            actions_.onDestroy(item);
        } else {
            item.GetWorld().Destroy(item.GetGameObject());
        }
    }

    Actions actions_;
    ListenerToken token_;
    std::vector<engine::Ref<T>> out_;
    engine::ObjectPool<T> pool_;
};

} // namespace vexium
