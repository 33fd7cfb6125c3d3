#include "engine/async/CancellationTokenSource.h"

#include "engine/async/CancellationState.h"

#include <utility>

namespace engine {

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : state_(std::move(other.state_)), parentLinks_(std::move(other.parentLinks_)) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        Dispose();
        state_ = std::move(other.state_);
        parentLinks_ = std::move(other.parentLinks_);
    }
    return *this;
}

CancellationTokenSource::~CancellationTokenSource() {
    Dispose();
}

CancellationTokenSource
CancellationTokenSource::CreateLinkedTokenSource(std::initializer_list<CancellationToken> parents) {
    CancellationTokenSource linked;
    const std::weak_ptr<detail::CancellationState> weak = linked.state_;
    for (const CancellationToken& parent : parents) {
        // Weak, so a parent that outlives the child holds no callback into freed state; the link
        // itself is removed when the child is disposed.
        CancellationRegistration link = parent.Register([weak] {
            if (const auto state = weak.lock()) {
                state->Cancel();
            }
        });
        if (link.IsRegistered()) {
            linked.parentLinks_.push_back(std::move(link));
        }
    }
    return linked;
}

CancellationToken CancellationTokenSource::Token() const {
    return CancellationToken(state_);
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return state_ && state_->IsCancellationRequested();
}

bool CancellationTokenSource::IsDisposed() const {
    return !state_ || state_->IsDisposed();
}

void CancellationTokenSource::Cancel() {
    // A callback may destroy this source; the local copy keeps the state alive until the end.
    const std::shared_ptr<detail::CancellationState> state = state_;
    if (state) {
        state->Cancel();
    }
}

void CancellationTokenSource::Dispose() {
    parentLinks_.clear();
    if (state_) {
        state_->Dispose();
    }
}

} // namespace engine
