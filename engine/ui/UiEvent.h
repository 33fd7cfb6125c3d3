#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

using UiListenerId = std::uint64_t;

// The event of an interface element (a button's click, a toggle's change). Listeners run in the
// order they were added. One removed while the event runs is not called later in that run; one
// added while it runs waits for the next. A listener added with an owner is skipped, and dropped,
// once that owner is destroyed, so a screen can bind its methods without unbinding them by hand.
template <class... Args> class UiEvent {
public:
    UiEvent() : state_(std::make_shared<State>()) {}
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    UiListenerId AddListener(std::function<void(Args...)> listener) {
        return Add(std::move(listener), std::nullopt);
    }
    UiListenerId AddListener(const Object& owner, std::function<void(Args...)> listener) {
        return Add(std::move(listener), owner.LifeToken());
    }
    // The listener stays until the returned connection is dropped or disconnected.
    [[nodiscard]] Connection Connect(std::function<void(Args...)> listener) {
        const UiListenerId id = AddListener(std::move(listener));
        std::weak_ptr<State> weak = state_;
        return Connection{weak, [weak, id] {
                              if (auto s = weak.lock()) {
                                  s->Remove(id);
                              }
                          }};
    }
    // Returns false when no listener had that id (already removed, or never added here).
    bool RemoveListener(UiListenerId id) { return state_->Remove(id); }
    void RemoveAllListeners() {
        for (Slot& s : state_->slots) {
            s.fn = nullptr;
        }
        if (state_->invoking == 0) {
            state_->Compact();
        }
    }

    void Invoke(Args... args) const {
        const auto state = state_; // a listener may destroy the element that owns this event
        const UiListenerId last = state->nextId;
        ++state->invoking;
        for (std::size_t i = 0; i < state->slots.size(); ++i) {
            Slot& slot = state->slots[i];
            if (slot.id >= last) {
                break;
            }
            if (slot.owner && slot.owner->Expired()) {
                slot.fn = nullptr;
            }
            if (slot.fn) {
                auto fn = slot.fn; // the slot list may change while it runs
                fn(args...);
            }
        }
        if (--state->invoking == 0) {
            state->Compact();
        }
    }

    // Listeners that would run now (those of destroyed owners are not counted).
    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (const Slot& s : state_->slots) {
            if (s.fn && !(s.owner && s.owner->Expired())) {
                ++n;
            }
        }
        return n;
    }

private:
    struct Slot {
        UiListenerId id;
        std::function<void(Args...)> fn;
        std::optional<LifeWatch> owner;
    };
    struct State {
        std::vector<Slot> slots;
        UiListenerId nextId = 1;
        int invoking = 0;
        bool Remove(UiListenerId id) {
            for (Slot& s : slots) {
                if (s.id == id && s.fn) {
                    s.fn = nullptr;
                    if (invoking == 0) {
                        Compact();
                    }
                    return true;
                }
            }
            return false;
        }
        void Compact() {
            std::erase_if(slots, [](const Slot& s) { return s.fn == nullptr; });
        }
    };

    UiListenerId Add(std::function<void(Args...)> listener, std::optional<LifeWatch> owner) {
        const UiListenerId id = state_->nextId++;
        if (listener) {
            state_->slots.push_back({id, std::move(listener), std::move(owner)});
        }
        return id;
    }

    std::shared_ptr<State> state_;
};

} // namespace engine
