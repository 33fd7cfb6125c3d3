#pragma once

#include "engine/core/Object.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A stack of reusable world objects of one kind, with the caller's four actions:
//  - create: makes a new object when none is idle;
//  - onGet: runs on every object handed out (new or reused);
//  - onRelease: runs on every object handed back;
//  - onDestroy: runs on every object the pool lets go of (beyond the maximum, or by Clear).
// The last object handed back is the first one handed out again. With the collection check on,
// handing back an object that is already idle is refused with an error in the log and changes
// nothing. Idle objects that the world destroyed meanwhile are skipped.
template <class T> class ObjectPool {
public:
    struct Actions {
        std::function<T*()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDestroy;
    };

    static constexpr std::size_t kDefaultCapacity = 10;
    static constexpr std::size_t kDefaultMaxSize = 10000;

    explicit ObjectPool(Actions actions, bool collectionCheck = true,
                        std::size_t defaultCapacity = kDefaultCapacity, std::size_t maxSize = kDefaultMaxSize)
        : actions_(std::move(actions)), collectionCheck_(collectionCheck), maxSize_(maxSize) {
        idle_.reserve(defaultCapacity);
    }

    // An idle object, or a new one; nullptr only when the create action gives none.
    T* Get() {
        T* item = nullptr;
        while (item == nullptr && !idle_.empty()) {
            item = idle_.back().Get();
            idle_.pop_back();
        }
        if (item == nullptr) {
            if (!actions_.create) {
                return nullptr;
            }
            item = actions_.create();
            if (item == nullptr) {
                return nullptr;
            }
            ++countAll_;
        }
        if (actions_.onGet) {
            actions_.onGet(*item);
        }
        return item;
    }

    // Takes an object back. False, with an error logged, when it is already idle here.
    bool Release(T& item) {
        if (collectionCheck_ && IsIdle(item)) {
            Log::Error("Trying to release an object that has already been released to the pool.");
            return false;
        }
        if (actions_.onRelease) {
            actions_.onRelease(item);
        }
        if (idle_.size() < maxSize_) {
            idle_.emplace_back(&item);
        } else {
            LetGo(item);
        }
        return true;
    }

    // Lets go of every idle object; objects that are out stay out and may come back later.
    void Clear() {
        std::vector<Ref<T>> idle = std::move(idle_);
        idle_.clear();
        for (const Ref<T>& ref : idle) {
            if (T* item = ref.Get()) {
                LetGo(*item);
            }
        }
    }

    std::size_t CountInactive() const {
        return static_cast<std::size_t>(std::count_if(
            idle_.begin(), idle_.end(), [](const Ref<T>& ref) { return ref.Get() != nullptr; }));
    }
    // Objects made and not yet let go of, idle or out.
    std::size_t CountAll() const { return countAll_; }

private:
    bool IsIdle(const T& item) const {
        return std::any_of(idle_.begin(), idle_.end(),
                           [&item](const Ref<T>& ref) { return ref.Get() == &item; });
    }

    void LetGo(T& item) {
        if (countAll_ > 0) {
            --countAll_;
        }
        if (actions_.onDestroy) {
            actions_.onDestroy(item);
        }
    }

    Actions actions_;
    bool collectionCheck_;
    std::size_t maxSize_;
    std::vector<Ref<T>> idle_;
    std::size_t countAll_ = 0;
};

} // namespace engine
