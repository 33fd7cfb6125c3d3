#pragma once

#include "core/events/IObserverEvent.h"
#include "core/events/ListenerIdentity.h"
#include "core/events/ListenerToken.h"
#include "core/events/ParameterlessAction.h"
#include "core/events/ParametrizedAction.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vexium {

template <class T>
concept ObserverEvent = std::is_base_of_v<IObserverEvent, T>;

// The type-keyed event bus of the current GameInstance. The topic is the event class the caller names as T,
// keyed by its std::type_index (as the services container keys services), never the run-time
// class of the event object: an event of a derived class published as its base reaches the
// base's listeners only.
//
// Each topic has two lists, the listeners that receive the event and the parameterless ones, each
// in registration order; a list may hold the same listener more than once. A topic has an entry
// exactly while it has a listener.
//
// Publish delivers synchronously: first every listener that receives the event, then every
// parameterless one; when Publish returns, all have run. Changes made by listeners while a publish
// is under way:
//  - the receiving list is taken as it stands when the publish begins: listeners added to it or
//    removed from it meanwhile (also a listener removing itself) take effect from the next
//    publish, so every listener of that list is still called in this one;
//  - the parameterless list is taken only after the receiving list has finished, so changes made
//    to it by receiving listeners are already in effect, and changes made by parameterless
//    listeners wait for the next publish.
// A listener of an engine object that has been destroyed is skipped, also in a publish already
// under way, and dropped from its list. An exception thrown by a listener ends the publish (no
// further listener of either list runs) and reaches the publisher.
//
// Listeners are identified by (object, operation), so a listener made afresh from the same object
// and member operation removes the one registered earlier:
//     PubSubService::RegisterListener<EnemyDiedEvent>(this, &Spawner::OnEnemyDied);
//     PubSubService::UnregisterListener<EnemyDiedEvent>(this, &Spawner::OnEnemyDied);
// Lambdas are registered under a ListenerToken kept by the owner for the removal.
class PubSubService {
public:
    template <class T> using ParametrizedAction = vexium::ParametrizedAction<T>;
    using Action = ParameterlessAction;

    PubSubService() = delete;

    // Appends the listener to T's list, creating the entry when there is none. A listener without
    // an operation changes nothing.
    template <ObserverEvent T> static void RegisterListener(ParametrizedAction<T> listener) {
        if (!listener.Operation()) {
            return;
        }
        Add(Kind::Parametrized, Key<T>(), listener.Identity(),
            [operation = listener.Operation()](const void* event) {
                operation(*static_cast<const T*>(event));
            });
    }
    template <ObserverEvent T> static void RegisterListener(Action listener) {
        if (!listener.Operation()) {
            return;
        }
        Add(Kind::Parameterless, Key<T>(), listener.Identity(),
            [operation = listener.Operation()](const void*) { operation(); });
    }

    // Removes the last registered occurrence of an equal listener; nothing when none is equal or
    // T has no entry. The entry goes when its last listener does.
    template <ObserverEvent T> static void UnregisterListener(const ParametrizedAction<T>& listener) {
        Remove(Kind::Parametrized, Key<T>(), listener.Identity());
    }
    template <ObserverEvent T> static void UnregisterListener(const Action& listener) {
        Remove(Kind::Parameterless, Key<T>(), listener.Identity());
    }

    // Member operations of an object.
    template <ObserverEvent T, class Owner, class Base>
    requires std::is_base_of_v<Base, Owner>
    static void RegisterListener(Owner* owner, void (Base::*operation)(const T&)) {
        RegisterListener<T>(ParametrizedAction<T>(owner, operation));
    }
    template <ObserverEvent T, class Owner, class Base>
    requires std::is_base_of_v<Base, Owner>
    static void RegisterListener(Owner* owner, void (Base::*operation)()) {
        RegisterListener<T>(Action(owner, operation));
    }
    template <ObserverEvent T, class Owner, class Base>
    requires std::is_base_of_v<Base, Owner>
    static void UnregisterListener(Owner* owner, void (Base::*operation)(const T&)) {
        UnregisterListener<T>(ParametrizedAction<T>(owner, operation));
    }
    template <ObserverEvent T, class Owner, class Base>
    requires std::is_base_of_v<Base, Owner>
    static void UnregisterListener(Owner* owner, void (Base::*operation)()) {
        UnregisterListener<T>(Action(owner, operation));
    }

    // Callables under a token.
    template <ObserverEvent T>
    static void RegisterListener(const ListenerToken& token, std::function<void(const T&)> operation) {
        RegisterListener<T>(ParametrizedAction<T>(token, std::move(operation)));
    }
    template <ObserverEvent T>
    static void RegisterListener(const ListenerToken& token, std::function<void()> operation) {
        RegisterListener<T>(Action(token, std::move(operation)));
    }

    template <ObserverEvent T> static void Publish(const T& sendEvent) {
        const std::type_index key = Key<T>();
        for (const EntryPtr& entry : Listeners(Kind::Parametrized, key)) {
            if (entry->identity.IsAlive()) {
                entry->deliver(&sendEvent);
            }
        }
        for (const EntryPtr& entry : Listeners(Kind::Parameterless, key)) {
            if (entry->identity.IsAlive()) {
                entry->deliver(nullptr);
            }
        }
    }

    // Live listeners registered under T, for diagnostics; 0 means T has no entry in that map.
    template <ObserverEvent T> static std::size_t ParametrizedListenerCount() {
        return Count(Kind::Parametrized, Key<T>());
    }
    template <ObserverEvent T> static std::size_t ParameterlessListenerCount() {
        return Count(Kind::Parameterless, Key<T>());
    }

    // Drops every listener of the current game instance.
    static void Clear();

private:
    enum class Kind { Parametrized, Parameterless };

    struct Entry {
        ListenerIdentity identity;
        std::function<void(const void*)> deliver;
    };
    using EntryPtr = std::shared_ptr<const Entry>;
    using ListenerList = std::vector<EntryPtr>;
    using EventMap = std::unordered_map<std::type_index, ListenerList>;

    template <class T> static std::type_index Key() { return std::type_index(typeid(T)); }

    static void Add(Kind kind, std::type_index key, const ListenerIdentity& identity,
                    std::function<void(const void*)> deliver);
    static void Remove(Kind kind, std::type_index key, const ListenerIdentity& identity);
    // A copy of the list as it stands now (after dropping dead listeners).
    static ListenerList Listeners(Kind kind, std::type_index key);
    static std::size_t Count(Kind kind, std::type_index key);
    // ParametrizedEvents or NonParametrizedEvents.
    static EventMap& Events(Kind kind);
    // The list under `key` without its dead listeners, or nullptr when the key has no entry (left).
    static ListenerList* LiveList(EventMap& map, std::type_index key);
    static void DropDead(ListenerList& list);
};

} // namespace vexium
