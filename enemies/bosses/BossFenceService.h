#pragma once

#include "core/services/InstantService.h"
#include "core/types/EnemyType.h"
#include "enemies/bosses/BossFenceConfigSo.h"
#include "enemies/bosses/BossFenceVisualConfigSo.h"
#include "enemies/bosses/FencePart.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "flow/run/RunContext.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace engine {
class GameObject;
}

namespace vexium {

class BossFence;
class BossFenceFactory;
class EnemiesSpawnSystemDistributionService;
class LocationController;

// Builds the one boss fence of a run: a rectangle of wall segments round the hero, drawn near the
// hero and pushed toward the location's centre until it lies inside the location with the hero in
// it; each side is broken where an obstacle stands, with posts at its corners. Fenced bosses appear
// inside it; it comes down when the last of them has died, or at the end of the run.
class BossFenceService : public InstantService {
public:
    // Scene set-up, before the installer starts the service.
    void SetConfigs(std::shared_ptr<const BossFenceConfigSo> bossFenceConfig,
                    std::shared_ptr<const BossFenceVisualConfigSo> bossFenceVisualConfig);

    // Once: fetches the spawn distribution, makes the wall factory, maps every fenced kind to its
    // size (a later size replacing an earlier one for the same kind) and follows the runs.
    void InitializeService() override;
    void HandleGameplaySessionStarted();
    void HandleGameplaySessionFinished();

    // Builds a fence for the kind round the hero; true when a new fence now stands. A fence that
    // already stands takes the kind in as it is (false).
    bool SpawnBossFence(EnemyType fromEnemy);
    // A place for the kind inside the standing fence, clear of its sides; without one (no place was
    // found for it), the ordinary position choice.
    engine::Vector3 GetInFenceSpawnPosition(EnemyType enemyType);
    bool ContainsFenceConfig(EnemyType key) const { return fenceSizeConfigs_.contains(key); }
    bool FenceSpawned() const;
    // Takes the standing fence down (its walls back to the pool) and forgets its corners.
    void RemoveBossFence();

    // The corners of the current or last tried rectangle, none before a try.
    std::optional<engine::Vector2> CachedCorner(RectangleCorner corner) const;
    const BossFence* CurrentActiveFence() const { return currentActiveFence_.Get(); }
    const BossFenceFactory* Factory() const { return fenceFactory_.get(); }

    // The number of obstacle checks along a side of that length: the nearest whole number, a half
    // going to the even one.
    static int CheckPointCount(float sideLength, float obstacleCheckDelay);

    // The run in progress, whose hero, location and spawn parent it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnDestroy() override;

private:
    // The rectangle's centre: inside the location with the hero in it, or none.
    std::optional<engine::Vector2> GetFencePlacePosition(engine::Vector2 heroPosition);
    void CacheCorners(engine::Vector2 centre);
    bool CachedRectangleInside(engine::Vector2 centre) const;
    // No place was found: the boss will appear where the ordinary position choice puts it.
    void FallBackInsideLocation();
    void BuildWalls();
    void ConstructFenceWall(FencePart part, engine::Vector2 start, engine::Vector2 end);
    void ConstructCorner(engine::Vector2 corner);
    void SpawnWallSegment(FencePart part, engine::Vector2 start, engine::Vector2 end);
    bool IsBlocked(engine::Vector2 point) const;

    std::shared_ptr<const BossFenceConfigSo> bossFenceConfig_ = std::make_shared<const BossFenceConfigSo>();
    std::shared_ptr<const BossFenceVisualConfigSo> bossFenceVisualConfig_ =
        std::make_shared<const BossFenceVisualConfigSo>();
    engine::Ref<EnemiesSpawnSystemDistributionService> enemiesSpawnSystemDistributionService_;
    std::shared_ptr<BossFenceFactory> fenceFactory_;
    engine::Ref<LocationController> activeLocation_;
    engine::Ref<engine::GameObject> spawnTransform_;
    std::map<EnemyType, FenceSizeConfig> fenceSizeConfigs_;
    std::array<std::optional<engine::Vector2>, 4> cacheFenceBounds_;
    std::optional<FenceSizeConfig> activeSizeConfig_;
    engine::Ref<BossFence> currentActiveFence_;
    engine::LayerMask checkSpawnPossibleMask_;
    bool initialized_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
