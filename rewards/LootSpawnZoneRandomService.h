#pragma once

#include "core/services/InstantService.h"
#include "engine/math/Vector.h"
#include "rewards/LocationLootRandomConfigSo.h"

#include <memory>
#include <utility>

namespace vexium {

// Scatters drops around a dead enemy: every drop draws its own point in the ring between the
// config's two radii.
class LootSpawnZoneRandomService : public InstantService {
public:
    void InitializeService() override { initialized_ = true; }

    // from + r (cos a, sin a), r uniform between the radii, a uniform in [0, 359.9] degrees.
    engine::Vector2 GetRandomDropPosition(engine::Vector2 from);

    // Scene set-up; without it the default radii apply.
    void SetLocationLootRandomConfig(std::shared_ptr<const LocationLootRandomConfigSo> config) {
        locationLootRandomConfig_ = std::move(config);
    }

private:
    std::shared_ptr<const LocationLootRandomConfigSo> locationLootRandomConfig_;
    bool initialized_ = false;
};

} // namespace vexium
