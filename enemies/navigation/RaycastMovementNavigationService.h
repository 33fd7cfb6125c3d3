#pragma once

#include "core/services/InstantService.h"
#include "enemies/navigation/RaycastMovementNavConfigSo.h"
#include "enemies/navigation/RaycastMovementNavLimitsSo.h"
#include "enemies/shared/LocationType.h"
#include "flow/run/RunContext.h"

#include <memory>
#include <set>
#include <utility>

namespace vexium {

// Holds the navigation's shared settings and switches it off in the listed locations.
class RaycastMovementNavigationService : public InstantService {
public:
    // Scene set-up.
    void SetConfigs(std::shared_ptr<const RaycastMovementNavConfigSo> config,
                    std::shared_ptr<const RaycastMovementNavLimitsSo> limits) {
        raycastMovementNavConfig_ = std::move(config);
        raycastMovementNavLimits_ = std::move(limits);
    }

    // Once: takes in the locations without navigation.
    void InitializeService() override;

    // On unless the active location is listed (on when no location is active).
    bool IsRaycastNavigationAvailable() const;
    // Nothing without a config: the navigation then stays off.
    const std::shared_ptr<const RaycastMovementNavConfigSo>& RaycastMovementNavConfig() const {
        return raycastMovementNavConfig_;
    }

    // The run in progress, whose location it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

private:
    std::shared_ptr<const RaycastMovementNavConfigSo> raycastMovementNavConfig_;
    std::shared_ptr<const RaycastMovementNavLimitsSo> raycastMovementNavLimits_;
    std::set<LocationType> unavailableLocationsSet_;
    bool initialized_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
