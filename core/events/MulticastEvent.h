#pragma once

#include "core/events/ListenerToken.h"
#include "core/events/MulticastHandler.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace vexium {

// A multicast callback list, as the event channels and the game's other event fields use it:
//  - adding appends, so a handler added twice is called twice per invocation;
//  - removing takes out the most recently added equal handler (same object and operation, same
//    function, or same token); removing one that is not there changes nothing;
//  - an invocation calls the handlers in the order they were added, synchronously, and sees the
//    list as it stood when it began: handlers added or removed meanwhile (also by a handler
//    removing itself) take effect from the next invocation.
// A handler whose engine object has been destroyed is skipped, also in an invocation already under
// way, and dropped from the list; any other owner removes its handlers before it goes away.
//
// The list is kept as an immutable snapshot that changes are copied into, so an invocation costs
// no allocation; copying the event (assigning one event field to another) copies its handlers.
//
//     channel.event.AddListener(this, &GameplayUI::OnEnemyDied);    // OnEnable
//     channel.event.RemoveListener(this, &GameplayUI::OnEnemyDied); // OnDisable
template <class... Args> class MulticastEvent {
public:
    using Handler = MulticastHandler<Args...>;

    // A handler without an operation changes nothing.
    void AddListener(Handler handler) {
        if (!handler.HasOperation()) {
            return;
        }
        auto next = LiveCopy();
        next->push_back(std::move(handler));
        handlers_ = std::move(next);
    }

    void RemoveListener(const Handler& handler) {
        if (!handlers_) {
            return;
        }
        const auto found = std::find(handlers_->rbegin(), handlers_->rend(), handler);
        if (found == handlers_->rend()) {
            return;
        }
        auto next = std::make_shared<List>(*handlers_);
        next->erase(next->begin() + (std::distance(found, handlers_->rend()) - 1));
        handlers_ = std::move(next);
    }

    template <class Owner, class Base, class... Params>
    requires std::is_base_of_v<Base, Owner>
    void AddListener(Owner* owner, void (Base::*operation)(Params...)) {
        AddListener(Handler(owner, operation));
    }
    template <class Owner, class Base, class... Params>
    requires std::is_base_of_v<Base, Owner>
    void RemoveListener(Owner* owner, void (Base::*operation)(Params...)) {
        RemoveListener(Handler(owner, operation));
    }
    void AddListener(const ListenerToken& token, std::function<void(Args...)> operation) {
        AddListener(Handler(token, std::move(operation)));
    }
    // Removes the most recent handler added under the token.
    void RemoveListener(const ListenerToken& token) { RemoveListener(Handler(token, nullptr)); }

    MulticastEvent& operator+=(Handler handler) {
        AddListener(std::move(handler));
        return *this;
    }
    MulticastEvent& operator-=(const Handler& handler) {
        RemoveListener(handler);
        return *this;
    }

    void Invoke(Args... args) {
        const std::shared_ptr<const List> snapshot = handlers_; // handlers may change the list
        if (!snapshot) {
            return;
        }
        bool sawDead = false;
        for (const Handler& handler : *snapshot) {
            if (!handler.IsAlive()) {
                sawDead = true;
                continue;
            }
            handler(args...);
        }
        if (sawDead && handlers_) {
            handlers_ = LiveCopy();
        }
    }

    // Handlers that would be called now.
    std::size_t ListenerCount() const {
        if (!handlers_) {
            return 0;
        }
        return static_cast<std::size_t>(std::count_if(handlers_->begin(), handlers_->end(),
                                                      [](const Handler& h) { return h.IsAlive(); }));
    }

private:
    using List = std::vector<Handler>;

    // The list without its dead handlers, as a fresh copy.
    std::shared_ptr<List> LiveCopy() const {
        auto next = std::make_shared<List>();
        if (handlers_) {
            next->reserve(handlers_->size() + 1);
            std::copy_if(handlers_->begin(), handlers_->end(), std::back_inserter(*next),
                         [](const Handler& h) { return h.IsAlive(); });
        }
        return next;
    }

    // Null while nothing was ever added: raising needs no listener to be present.
    std::shared_ptr<const List> handlers_;
};

} // namespace vexium
