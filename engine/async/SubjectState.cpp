#include "engine/async/SubjectState.h"

#include <algorithm>
#include <utility>

namespace engine::detail {

std::uint64_t SubjectState::Add(std::function<void()> handler) {
    const std::uint64_t id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
    return id;
}

void SubjectState::Remove(std::uint64_t id) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [id](const std::shared_ptr<Entry>& e) { return e->id == id && e->active; });
    if (it == entries_.end()) {
        return;
    }
    (*it)->active = false;
    if (emitting_ == 0) {
        entries_.erase(it);
    }
}

bool SubjectState::Contains(std::uint64_t id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const std::shared_ptr<Entry>& e) { return e->id == id && e->active; });
}

std::size_t SubjectState::Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const std::shared_ptr<Entry>& e) { return e->active; }));
}

void SubjectState::Emit() {
    ++emitting_;
    try {
        // Entries are only erased when no emission runs, so indices stay put; later additions land
        // past `count` and wait for the next emission.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Entry> entry = entries_[i];
            if (entry->active && entry->handler) {
                entry->handler();
            }
        }
    } catch (...) {
        EndEmission();
        throw;
    }
    EndEmission();
}

void SubjectState::EndEmission() {
    if (--emitting_ == 0) {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->active; });
    }
}

} // namespace engine::detail
