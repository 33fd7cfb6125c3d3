#include "engine/async/Subscription.h"

#include "engine/async/SubjectState.h"

#include <utility>

namespace engine {

Subscription::Subscription(std::weak_ptr<detail::SubjectState> subject, std::uint64_t id)
    : subject_(std::move(subject)), id_(id) {}

Subscription::Subscription(Subscription&& other) noexcept
    : subject_(std::move(other.subject_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Dispose();
        subject_ = std::move(other.subject_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Subscription::~Subscription() {
    Dispose();
}

void Subscription::Dispose() {
    const std::uint64_t id = std::exchange(id_, 0);
    if (const auto subject = subject_.lock(); subject && id != 0) {
        subject->Remove(id);
    }
    subject_.reset();
}

bool Subscription::IsActive() const {
    const auto subject = subject_.lock();
    return subject && id_ != 0 && subject->Contains(id_);
}

} // namespace engine
