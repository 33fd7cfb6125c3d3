#pragma once

#include "engine/async/Subscription.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

namespace detail {
class SubjectState;
}

// An event stream without payload. Subscribers are called synchronously, in subscription order, by
// OnNext. A handler subscribed during an emission is first called by the next one.
//
// Subscribing does not change what the stream emits, so it is allowed through a const reference:
// handing out `const Subject&` exposes the stream for subscribing only.
class Subject {
public:
    Subject();
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&&) noexcept = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() = default;

    // A moved-from stream hands out inactive subscriptions.
    [[nodiscard]] Subscription Subscribe(std::function<void()> handler) const;
    void OnNext();
    std::size_t SubscriberCount() const;

private:
    std::shared_ptr<detail::SubjectState> state_;
};

} // namespace engine
