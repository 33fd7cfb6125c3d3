#pragma once

#include "core/services/ComponentService.h"
#include "engine/core/Object.h"

#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace vexium {

// The registry of installed services, one per class, of the current GameInstance.
//
// Keying: an entry's key is the std::type_index of the service object's own (most derived) class,
// taken from the object when it is added. A lookup names a class and finds only the service
// registered under exactly that class, never one registered under a derived class: asking for a
// base class or an interface of a service gives nothing. The event bus keys its topics the same
// way (std::type_index of the named class).
//
// Entries hold the service through an engine reference, so a service whose component has been
// destroyed reads as absent (and its entry is dropped) instead of dangling.
class ServicesContainer {
public:
    ServicesContainer() = delete;

    // Registers the service under its run-time class, replacing any service held there.
    template <class T>
    requires std::is_base_of_v<ComponentService, T>
    static void AddService(T& serviceToAdd) { Add(std::type_index(typeid(serviceToAdd)), serviceToAdd); }

    // Whether a live service is registered under the class T itself.
    template <class T> static bool ContainsService() { return Find(std::type_index(typeid(T))) != nullptr; }

    // The service registered under the class T itself, or nullptr when there is none (never
    // registered, registered under another class, or destroyed since).
    template <class T> static T* GetService() {
        ComponentService* const service = Find(std::type_index(typeid(T)));
        // The key matched the object's own class, so this cast cannot fail; it is written as a
        // dynamic cast only because T may be reached through the service's other bases.
        return service != nullptr ? dynamic_cast<T*>(service) : nullptr;
    }

    // Forgets every service of the current game instance.
    static void Clear();

private:
    static void Add(std::type_index key, ComponentService& service);
    static ComponentService* Find(std::type_index key);
};

} // namespace vexium
