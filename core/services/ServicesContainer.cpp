#include "core/services/ServicesContainer.h"

#include "core/services/GameInstance.h"

#include <unordered_map>

namespace vexium {

namespace {

struct ServiceMap : std::unordered_map<std::type_index, engine::Ref<ComponentService>> {};

// The current game instance's registry.
ServiceMap& RegisteredServicesDict() {
    return GameInstance::Current().Part<ServiceMap>();
}

} // namespace

void ServicesContainer::Add(std::type_index key, ComponentService& service) {
    RegisteredServicesDict().insert_or_assign(key, engine::Ref<ComponentService>(service));
}

ComponentService* ServicesContainer::Find(std::type_index key) {
    ServiceMap& services = RegisteredServicesDict();
    const auto it = services.find(key);
    if (it == services.end()) {
        return nullptr;
    }
    ComponentService* const service = it->second.Get();
    if (service == nullptr) {
        services.erase(it); // its component is gone
    }
    return service;
}

void ServicesContainer::Clear() {
    RegisteredServicesDict().clear();
}

} // namespace vexium
