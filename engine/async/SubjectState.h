#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

// The subscribers of one event stream, shared by the stream and its subscriptions.
class SubjectState {
public:
    SubjectState() = default;
    SubjectState(const SubjectState&) = delete;
    SubjectState& operator=(const SubjectState&) = delete;

    std::uint64_t Add(std::function<void()> handler);
    void Remove(std::uint64_t id);
    bool Contains(std::uint64_t id) const;
    std::size_t Count() const;
    // Calls the subscribers present when it starts, in subscription order, skipping any removed
    // meanwhile. Handlers may subscribe, unsubscribe and emit again. A throwing handler ends the
    // emission; the exception reaches the emitter.
    void Emit();

private:
    void EndEmission();

    struct Entry {
        std::uint64_t id = 0;
        std::function<void()> handler;
        bool active = true;
    };

    // Entries are shared so a handler being called survives its own removal and the vector growing.
    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int emitting_ = 0;
};

} // namespace engine::detail
