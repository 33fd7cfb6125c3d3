#pragma once

#include "engine/async/CancellationRegistration.h"

#include <functional>
#include <memory>

namespace engine {

namespace detail {
class CancellationState;
}

// A cheap, copyable view of a cancellation source. A default token (None) is never cancelled.
// Tokens stay valid after their source object is gone and keep reading its last state.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    // False for None and for a token whose source was disposed before it was cancelled.
    bool CanBeCanceled() const;
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // The callback runs once, when the source is cancelled; on a token already cancelled it runs at
    // once, inside this call. Destroying the registration before then removes it.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

} // namespace engine
