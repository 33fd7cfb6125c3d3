#include "engine/async/Subject.h"

#include "engine/async/SubjectState.h"

#include <utility>

namespace engine {

Subject::Subject() : state_(std::make_shared<detail::SubjectState>()) {}

Subscription Subject::Subscribe(std::function<void()> handler) const {
    if (!state_ || !handler) {
        return {};
    }
    return Subscription(state_, state_->Add(std::move(handler)));
}

void Subject::OnNext() {
    // A handler may destroy this stream; the local keeps its state alive to the end of the emission.
    const std::shared_ptr<detail::SubjectState> state = state_;
    if (state) {
        state->Emit();
    }
}

std::size_t Subject::SubscriberCount() const {
    return state_ ? state_->Count() : 0;
}

} // namespace engine
