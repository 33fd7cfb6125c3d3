#pragma once

#include "enemies/EffectType.h"
#include "enemies/effects/EffectInfluenceType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace vexium {

// The parts of one enemy that hear the influences of its status effects: every influence in one
// list of (influence, part, operation), which an enemy of a crowd holds in one small block.
// Per influence it behaves as a multicast event does:
//  - adding appends, so an operation added twice is called twice per sending;
//  - removing takes out the most recently added equal one (same part, same operation);
//  - a sending calls the influence's listeners in the order they were added and sees the list as
//    it stood when it began: listeners added or removed meanwhile (also by a listener removing
//    itself, or by a clear) take effect from the next sending;
//  - a listener whose part has been destroyed is skipped and dropped.
class EffectInfluenceListeners {
public:
    template <class Owner, class Base>
    requires std::is_base_of_v<Base, Owner> && std::is_base_of_v<engine::Component, Base>
    void Add(EffectInfluenceType type, Owner& owner, void (Base::*operation)(bool, float, EffectType)) {
        Listener listener = Make(type, owner, operation);
        listener.added = ++stamp_;
        listeners_.push_back(listener);
    }

    template <class Owner, class Base>
    requires std::is_base_of_v<Base, Owner> && std::is_base_of_v<engine::Component, Base>
    void Remove(EffectInfluenceType type, Owner& owner, void (Base::*operation)(bool, float, EffectType)) {
        const Listener wanted = Make(type, owner, operation);
        for (std::size_t i = listeners_.size(); i-- > 0;) {
            Listener& listener = listeners_[i];
            if (listener.removed == kLive && listener.SameAs(wanted)) {
                listener.removed = ++stamp_;
                Tidy();
                return;
            }
        }
    }

    void Send(EffectInfluenceType type, bool contains, float value, EffectType effectType) {
        const std::uint32_t sending = ++stamp_;
        ++sendings_;
        // Indexing, not iterators: a listener may add more, which wait for the next sending.
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Listener& listener = listeners_[i];
            if (listener.type != type || listener.added > sending || listener.removed < sending) {
                continue;
            }
            if (engine::Component* const owner = listener.owner.Get()) {
                const auto call = listener.call;
                const Operation operation = listener.operation; // the list may grow while it runs
                call(*owner, operation, contains, value, effectType);
            }
        }
        --sendings_;
        Tidy();
    }

    // Every listener goes, as from its own removal.
    void Clear() {
        const std::uint32_t now = ++stamp_;
        for (Listener& listener : listeners_) {
            if (listener.removed == kLive) {
                listener.removed = now;
            }
        }
        Tidy();
    }

private:
    // Large enough for a member function pointer of a class of single inheritance.
    using Operation = std::array<unsigned char, 2 * sizeof(void*)>;
    using Call = void (*)(engine::Component&, const Operation&, bool, float, EffectType);
    static constexpr std::uint32_t kLive = std::numeric_limits<std::uint32_t>::max();

    struct Listener {
        engine::Ref<engine::Component> owner;
        Call call = nullptr;
        Operation operation{};
        // When it came and went, on the list's own count of changes and sendings.
        std::uint32_t added = 0;
        std::uint32_t removed = kLive;
        EffectInfluenceType type = EffectInfluenceType::None;

        bool SameAs(const Listener& other) const {
            return type == other.type && owner.Get() == other.owner.Get() && call == other.call &&
                   operation == other.operation;
        }
    };

    template <class Base>
    static void CallAs(engine::Component& owner, const Operation& stored, bool contains, float value,
                       EffectType effectType) {
        void (Base::*operation)(bool, float, EffectType) = nullptr;
        std::memcpy(&operation, stored.data(), sizeof(operation));
        (static_cast<Base&>(owner).*operation)(contains, value, effectType);
    }

    template <class Owner, class Base>
    static Listener Make(EffectInfluenceType type, Owner& owner,
                         void (Base::*operation)(bool, float, EffectType)) {
        static_assert(sizeof(operation) <= sizeof(Operation));
        Listener listener;
        listener.owner.Reset(&static_cast<Base&>(owner));
        listener.call = &CallAs<Base>;
        std::memcpy(listener.operation.data(), &operation, sizeof(operation));
        listener.type = type;
        return listener;
    }

    // Outside every sending: the removed and the lost go, and the count starts again.
    void Tidy() {
        if (sendings_ > 0) {
            return;
        }
        std::erase_if(listeners_, [](const Listener& l) { return l.removed != kLive || !l.owner; });
        for (Listener& listener : listeners_) {
            listener.added = 0;
        }
        stamp_ = 0;
    }

    std::vector<Listener> listeners_;
    std::uint32_t stamp_ = 0;
    int sendings_ = 0;
};

} // namespace vexium
