#include "engine/async/CancellationToken.h"

#include "engine/async/CancellationState.h"
#include "engine/async/OperationCanceledException.h"

namespace engine {

bool CancellationToken::IsCancellationRequested() const {
    return state_ && state_->IsCancellationRequested();
}

bool CancellationToken::CanBeCanceled() const {
    return state_ && (state_->IsCancellationRequested() || !state_->IsDisposed());
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) {
        return {};
    }
    const std::uint64_t id = state_->Add(std::move(callback));
    if (id == 0) {
        return {};
    }
    return CancellationRegistration(state_, id);
}

} // namespace engine
