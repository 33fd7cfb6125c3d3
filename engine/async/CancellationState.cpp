#include "engine/async/CancellationState.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine::detail {

void CancellationState::Cancel() {
    if (cancelled_ || disposed_) {
        return;
    }
    cancelled_ = true;
    notifying_ = true;
    std::exception_ptr firstError;
    // Indexed loop: a callback may remove later entries (they are blanked, not erased, meanwhile).
    // Nothing is appended: registering on a cancelled state runs the callback at once instead.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const std::function<void()> callback = std::exchange(entries_[i].callback, nullptr);
        if (!callback) {
            continue;
        }
        try {
            callback();
        } catch (...) {
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    entries_.clear();
    notifying_ = false;
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

void CancellationState::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    // Once cancellation is under way every registered callback still gets its call, even when one
    // of them disposes the source; otherwise waits registered later would never end.
    if (!cancelled_) {
        entries_.clear();
    }
}

std::uint64_t CancellationState::Add(std::function<void()> callback) {
    if (!callback) {
        return 0;
    }
    if (cancelled_) {
        callback();
        return 0;
    }
    if (disposed_) {
        return 0;
    }
    const std::uint64_t id = nextId_++;
    entries_.push_back(Entry{id, std::move(callback)});
    return id;
}

void CancellationState::Remove(std::uint64_t id) {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) {
        return;
    }
    if (notifying_) {
        it->callback = nullptr;
    } else {
        entries_.erase(it);
    }
}

} // namespace engine::detail
