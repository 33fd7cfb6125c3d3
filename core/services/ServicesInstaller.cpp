#include "core/services/ServicesInstaller.h"

#include "core/services/ServicesContainer.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/World.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace vexium {

namespace {

template <class Service> Service& Require(const engine::Ref<Service>& entry, std::size_t index) {
    Service* const service = entry.Get();
    if (service == nullptr) {
        throw std::logic_error("ServicesInstaller: service entry " + std::to_string(index) + " is missing");
    }
    return *service;
}

} // namespace

engine::Task<void> ServicesInstaller::InitializeServices(engine::CancellationToken token) {
    if (initialized_) {
        co_return;
    }
    // The installation may outlive this component while it waits; `self` tells whether it did.
    const engine::Ref<ServicesInstaller> self(this);
    InitializeInstantServices();
    co_await InitializeAsynchronousServices(token);
    if (!self) {
        throw engine::OperationCanceledException();
    }
    if (dontDestroyOnLoad_) {
        GetWorld().DontDestroyOnLoad(GetGameObject());
    }
    initialized_ = true;
}

void ServicesInstaller::InitializeInstantServices() {
    // Copied, so that a service that changes the list while it initialises cannot break the loop.
    const std::vector<engine::Ref<InstantService>> services = instantServices_;
    for (std::size_t i = 0; i < services.size(); ++i) {
        InstantService& service = Require(services[i], i);
        if (!instantServiceFailureHandler_) {
            service.InitializeService();
        } else {
            try {
                service.InitializeService();
            } catch (...) {
                instantServiceFailureHandler_(service, std::current_exception());
                continue;
            }
        }
        TryInjectService(service);
    }
}

engine::Task<void> ServicesInstaller::InitializeAsynchronousServices(engine::CancellationToken token) {
    // The frame keeps its own copy: this component may be gone when an await resumes.
    const std::vector<engine::Ref<AsynchronousService>> services = asynchronousServices_;
    for (std::size_t i = 0; i < services.size(); ++i) {
        token.ThrowIfCancellationRequested();
        AsynchronousService& service = Require(services[i], i);
        co_await service.InitializeService(token);
        TryInjectService(Require(services[i], i));
    }
}

void ServicesInstaller::TryInjectService(ComponentService& serviceToInject) {
    if (serviceToInject.AutoInjectService()) {
        ServicesContainer::AddService(serviceToInject);
    }
}

} // namespace vexium
