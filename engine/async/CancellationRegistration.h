#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
class CancellationState;
}

// A callback registered on a cancellation token. Unregisters when destroyed, so the callback never
// runs after its owner is gone. Holds the token's state weakly: it keeps nothing alive.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id);
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    ~CancellationRegistration();

    // Removes the callback if it has not run yet; safe to call more than once.
    void Unregister();
    // True while the callback is registered and has not run.
    bool IsRegistered() const;

private:
    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

} // namespace engine
