#pragma once

#include "core/services/AsynchronousService.h"
#include "core/services/ComponentService.h"
#include "core/services/InstantService.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace vexium {

// The boot-scene component that brings the services up: every instant service in list order,
// each registered right after its own initialisation when its auto-inject flag is set, then the
// asynchronous services one after another. The list order is the service start-up order.
class ServicesInstaller : public engine::Component {
public:
    // The whole installation. Completes at once when an installation has already completed.
    // The task ends Faulted with the first exception a service throws (the services after it are
    // neither initialised nor registered), and Canceled when the token is cancelled before the next
    // asynchronous service starts or when this installer is destroyed while it waits; in both
    // cases the installation stays incomplete.
    engine::Task<void> InitializeServices(engine::CancellationToken token);

    // Each instant service, in list order: InitializeService, then TryInjectService. A list entry
    // whose component is gone is a broken scene and throws std::logic_error. A service that throws
    // stops the loop there, unless a failure handler is set: then the handler is told, that service
    // stays unregistered, and the loop goes on with the next one.
    void InitializeInstantServices();

    // Each asynchronous service, in list order: ends Canceled when cancellation has been
    // requested, otherwise awaits its InitializeService(token) and then TryInjectService.
    engine::Task<void> InitializeAsynchronousServices(engine::CancellationToken token);

    // Registers the service in the services container when its auto-inject flag is set.
    static void TryInjectService(ComponentService& serviceToInject);

    bool MarkedAsDontDestroy() const { return dontDestroyOnLoad_; }
    bool Initialized() const { return initialized_; }

    // Scene set-up.
    void SetInstantServices(std::vector<engine::Ref<InstantService>> services) {
        instantServices_ = std::move(services);
    }
    void SetAsynchronousServices(std::vector<engine::Ref<AsynchronousService>> services) {
        asynchronousServices_ = std::move(services);
    }
    void SetDontDestroyOnLoad(bool dontDestroy) { dontDestroyOnLoad_ = dontDestroy; }
    const std::vector<engine::Ref<InstantService>>& InstantServices() const { return instantServices_; }

    // Told of an instant service whose InitializeService threw, with what it threw. Empty (the
    // default) lets the exception end the installation.
    using InstantServiceFailureHandler = std::function<void(InstantService&, std::exception_ptr)>;
    void SetInstantServiceFailureHandler(InstantServiceFailureHandler handler) {
        instantServiceFailureHandler_ = std::move(handler);
    }

private:
    std::vector<engine::Ref<InstantService>> instantServices_;
    std::vector<engine::Ref<AsynchronousService>> asynchronousServices_;
    bool dontDestroyOnLoad_ = false;
    bool initialized_ = false;
    InstantServiceFailureHandler instantServiceFailureHandler_;
};

} // namespace vexium
