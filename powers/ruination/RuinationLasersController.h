#pragma once

#include "core/pooling/PoolTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "powers/ruination/RuinationFatalityConfigSo.h"

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Collider2D;
} // namespace engine

namespace vexium {

class RuinationLaserController;

// A Ruination volley: lasers one after another at short random intervals of game time, each
// striking every enemy round it once its animation says so.
class RuinationLasersController : public engine::Component {
public:
    static constexpr std::size_t kTargetsCacheSize = 50;

    // Template set-up.
    void SetLaserTemplate(PoolTemplateRef laserTemplate) {
        ruinationLaserControllerTemplate_ = std::move(laserTemplate);
    }

    // Once; a null config keeps the default tuning.
    void Initialize(std::shared_ptr<const RuinationFatalityConfigSo> config);

    // Starts a volley over the positions, cutting short one still dropping; false before
    // initialisation.
    bool TryActivateRuinationLasers(std::vector<engine::Vector2> lasersSpawnPositions, float explosionRange);

    // Lasers out of the pool and not yet back.
    std::size_t LasersShown() const { return spawnedLasers_.size(); }
    bool VolleyRunning() const { return static_cast<bool>(spawnLasersRoutine_); }

protected:
    void OnDestroy() override;

private:
    engine::Routine SpawnLasers(std::vector<engine::Vector2> positions);
    void SpawnLaser(engine::Vector2 position);
    void HandleLaserDamage(RuinationLaserController& laser);
    void HandleLaserComplete(RuinationLaserController& laser);

    PoolTemplateRef ruinationLaserControllerTemplate_;
    std::shared_ptr<const RuinationFatalityConfigSo> ruinationFatalityConfig_ =
        std::make_shared<const RuinationFatalityConfigSo>();
    float explosionRange_ = 0.0f;
    std::vector<engine::Ref<RuinationLaserController>> spawnedLasers_;
    std::array<engine::Collider2D*, kTargetsCacheSize> targetsCache_{};
    engine::RoutineHandle spawnLasersRoutine_;
    bool initialized_ = false;
};

} // namespace vexium
