#include "engine/async/CancellationRegistration.h"

#include "engine/async/CancellationState.h"

#include <utility>

namespace engine {

CancellationRegistration::CancellationRegistration(std::weak_ptr<detail::CancellationState> state,
                                                   std::uint64_t id)
    : state_(std::move(state)), id_(id) {}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Unregister();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() {
    Unregister();
}

void CancellationRegistration::Unregister() {
    const std::uint64_t id = std::exchange(id_, 0);
    if (const auto state = state_.lock(); state && id != 0) {
        state->Remove(id);
    }
    state_.reset();
}

bool CancellationRegistration::IsRegistered() const {
    const auto state = state_.lock();
    return state && id_ != 0 && !state->IsCancellationRequested() && !state->IsDisposed();
}

} // namespace engine
