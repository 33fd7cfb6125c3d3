#pragma once

#include "engine/async/CancellationRegistration.h"
#include "engine/async/CancellationToken.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
class CancellationState;
}

// Hands out tokens and cancels them. Movable, not copyable; the state is shared, so tokens outlive
// the source. Destroying a source disposes it: it can no longer be cancelled, and a linked source
// stops listening to its parents.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    ~CancellationTokenSource();

    // A source cancelled when any parent is cancelled (at once if one already is) or when it is
    // cancelled itself. Cancelling it leaves the parents alone.
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> parents);

    // A moved-from source hands out None.
    CancellationToken Token() const;
    bool IsCancellationRequested() const;
    bool IsDisposed() const;
    // Runs the tokens' callbacks synchronously, in registration order. No-op once disposed.
    void Cancel();
    // Ends the links to the parents and makes Cancel a no-op; tokens keep their last state.
    void Dispose();

private:
    std::shared_ptr<detail::CancellationState> state_;
    std::vector<CancellationRegistration> parentLinks_;
};

} // namespace engine
