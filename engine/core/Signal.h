#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Ends a signal subscription when destroyed or disconnected; safe to outlive the signal.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<void> state, std::function<void()> disconnect)
        : state_(std::move(state)), disconnect_(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            state_ = std::move(other.state_);
            disconnect_ = std::move(other.disconnect_);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (!state_.expired() && disconnect_) {
            disconnect_();
        }
        state_.reset();
        disconnect_ = nullptr;
    }
    bool Connected() const { return !state_.expired() && disconnect_ != nullptr; }

private:
    std::weak_ptr<void> state_;
    std::function<void()> disconnect_;
};

// An engine event with a payload. Listeners run synchronously in connection order; one that is
// disconnected during an emission is not called later in it, one connected during it waits for
// the next emission.
template <class... Args> class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Connection Connect(std::function<void(Args...)> listener) {
        // Most signals never have a listener, so the list is made by the first one.
        if (!state_) {
            state_ = std::make_shared<State>();
        }
        const std::uint64_t id = state_->nextId++;
        state_->slots.push_back({id, std::move(listener)});
        std::weak_ptr<State> weak = state_;
        return Connection{weak, [weak, id] {
                              if (auto s = weak.lock()) {
                                  s->Remove(id);
                              }
                          }};
    }

    void Emit(Args... args) const {
        if (!state_) {
            return; // never connected: it costs no more than this look
        }
        const auto state = state_; // listeners may destroy the owner of this signal
        const std::uint64_t last = state->nextId;
        ++state->emitting;
        for (std::size_t i = 0; i < state->slots.size(); ++i) {
            if (state->slots[i].id >= last) {
                break;
            }
            if (state->slots[i].fn) {
                auto fn = state->slots[i].fn; // the slot list may change while it runs
                fn(args...);
            }
        }
        if (--state->emitting == 0) {
            state->Compact();
        }
    }

    std::size_t ListenerCount() const {
        if (!state_) {
            return 0;
        }
        return static_cast<std::size_t>(std::count_if(state_->slots.begin(), state_->slots.end(),
                                                      [](const Slot& s) { return s.fn != nullptr; }));
    }

private:
    struct Slot {
        std::uint64_t id;
        std::function<void(Args...)> fn;
    };
    struct State {
        std::vector<Slot> slots;
        std::uint64_t nextId = 1;
        int emitting = 0;
        void Remove(std::uint64_t id) {
            for (Slot& s : slots) {
                if (s.id == id) {
                    s.fn = nullptr;
                }
            }
        }
        void Compact() {
            std::erase_if(slots, [](const Slot& s) { return s.fn == nullptr; });
        }
    };
    std::shared_ptr<State> state_;
};

} // namespace engine
