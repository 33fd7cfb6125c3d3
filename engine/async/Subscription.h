#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
class SubjectState;
}

// One handler subscribed to an event stream. Disposing it, or destroying it, unsubscribes; a
// subscription disposed during an emission is not called later in that emission. Movable, and
// harmless after its stream is gone.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::SubjectState> subject, std::uint64_t id);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void Dispose();
    bool IsActive() const;

private:
    std::weak_ptr<detail::SubjectState> subject_;
    std::uint64_t id_ = 0;
};

} // namespace engine
