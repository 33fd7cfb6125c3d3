/*
 * Finds a place for a rectangular fence near the hero, builds its sides from pooled wall segments
 * with gaps at obstacles, and picks enemy positions inside it. SpawnBossFence drives the work:
 * GetFencePlacePosition leaves the accepted rectangle in cacheFenceBounds_, and BuildWalls and
 * GetInFenceSpawnPosition then read it from there. Configs have to be set before
 * InitializeService, which copies what it needs from them, and the run context before the session
 * starts. The end of the session removes the fence and then empties the wall pool.
 */
#include "enemies/bosses/BossFenceService.h"

#include "core/events/GameplaySessionFinishedEvent.h"
#include "core/events/GameplaySessionStartedEvent.h"
#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "core/utilities/CustomUtilities.h"
#include "core/utilities/DebugExtensions.h"
#include "enemies/bosses/BossFence.h"
#include "enemies/bosses/BossFenceFactory.h"
#include "enemies/bosses/FenceWall.h"
#include "enemies/shared/LocationController.h"
#include "enemies/shared/SpawnPoint.h"
#include "enemies/spawning/EnemiesSpawnSystemDistributionService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Log.h"
#include "hero/HeroController.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vexium {

namespace {

// The corner's numeric value is its slot in the four-element corner array, so it must lie from 0
// to 3.
std::size_t Index(RectangleCorner corner) {
    return static_cast<std::size_t>(corner);
}

} // namespace

// A null argument keeps the config already held. As both members start with default objects, the
// other methods dereference them without a check. Later calls don't reach the size map, the
// obstacle mask or the factory, which are filled once from the config in InitializeService.
void BossFenceService::SetConfigs(std::shared_ptr<const BossFenceConfigSo> bossFenceConfig,
                                  std::shared_ptr<const BossFenceVisualConfigSo> bossFenceVisualConfig) {
    if (bossFenceConfig) {
        bossFenceConfig_ = std::move(bossFenceConfig);
    }
    if (bossFenceVisualConfig) {
        bossFenceVisualConfig_ = std::move(bossFenceVisualConfig);
    }
}

void BossFenceService::InitializeService() {
    // A second run would register the listeners again and replace a factory whose walls may be in
    // use.
    if (initialized_) {
        return;
    }
    enemiesSpawnSystemDistributionService_ =
        ServicesContainer::GetService<EnemiesSpawnSystemDistributionService>();
    fenceFactory_ = std::make_shared<BossFenceFactory>(bossFenceConfig_, GetWorld());
    fenceSizeConfigs_.clear();
    for (const FenceSizeConfig& size : bossFenceConfig_->FenceSizeConfigs()) {
        for (const EnemyType kind : size.FenceEnemies()) {
            fenceSizeConfigs_.insert_or_assign(kind, size);
        }
    }
    const engine::PhysicsSystem& physics = GetWorld().System<engine::PhysicsSystem>();
    // The mask starts empty and gains one bit per named layer, so only obstacles on the listed
    // layers break a wall.
    checkSpawnPossibleMask_ = engine::LayerMask::Nothing();
    for (const std::string& layer : bossFenceConfig_->checkSpawnPossibleMask) {
        checkSpawnPossibleMask_ |= engine::LayerMask::Layer(physics.NameToLayer(layer));
    }
    PubSubService::RegisterListener<GameplaySessionStartedEvent>(
        this, &BossFenceService::HandleGameplaySessionStarted);
    PubSubService::RegisterListener<GameplaySessionFinishedEvent>(
        this, &BossFenceService::HandleGameplaySessionFinished);
    initialized_ = true;
}

void BossFenceService::OnDestroy() {
    PubSubService::UnregisterListener<GameplaySessionStartedEvent>(
        PubSubService::Action(this, &BossFenceService::HandleGameplaySessionStarted));
    PubSubService::UnregisterListener<GameplaySessionFinishedEvent>(
        PubSubService::Action(this, &BossFenceService::HandleGameplaySessionFinished));
}

// The location and spawn parent are read once here, so SetRunContext must come before the event;
// the hero is looked up anew at each spawn. Without a run both references are emptied.
void BossFenceService::HandleGameplaySessionStarted() {
    const RunContext* const run = run_.get();
    activeLocation_ = run != nullptr ? run->location.Get() : nullptr;
    spawnTransform_ = run != nullptr ? run->spawnParent.Get() : nullptr;
}

void BossFenceService::HandleGameplaySessionFinished() {
    RemoveBossFence();
    // RemoveBossFence returns early when no fence stands, so the corners are cleared here as well.
    // The pool is emptied after it, when the fence's walls are idle again.
    cacheFenceBounds_ = {};
    if (fenceFactory_) {
        fenceFactory_->ClearFactory();
    }
}

bool BossFenceService::FenceSpawned() const {
    return currentActiveFence_.Get() != nullptr;
}

std::optional<engine::Vector2> BossFenceService::CachedCorner(RectangleCorner corner) const {
    return cacheFenceBounds_[Index(corner)];
}

// A side 9 long with checks 2 apart gives 4.5 and so 4 checks; a side 11 long gives 5.5 and so 6.
int BossFenceService::CheckPointCount(float sideLength, float obstacleCheckDelay) {
    // The default rounding of the current floating-point environment: to nearest, ties to even.
    return static_cast<int>(std::nearbyint(sideLength / obstacleCheckDelay));
}

bool BossFenceService::SpawnBossFence(EnemyType fromEnemy) {
    if (FenceSpawned()) {
        return false;
    }
    const auto size = fenceSizeConfigs_.find(fromEnemy);
    if (size == fenceSizeConfigs_.end()) {
        engine::Log::Info("no fence size config for enemy " + EnumExtensions::NameOf(fromEnemy) + "!");
        return false;
    }
    // Set before the search for a place, because CacheCorners and the player offset both read the
    // active size.
    activeSizeConfig_ = size->second;
    const RunContext* const run = run_.get();
    const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    const engine::Vector2 heroPosition =
        hero != nullptr ? hero->GetTransform().Position().XY() : engine::Vector2{};
    const std::optional<engine::Vector2> place = GetFencePlacePosition(heroPosition);
    if (!place) {
        DebugExtensions::DebugMessage("FENCE PLACE POSITION NOT FOUND!", DebugExtensions::MessageType::Error);
        FallBackInsideLocation();
        return false;
    }
    engine::GameObject* const parent = spawnTransform_.Get();
    BossFence* const fence =
        fenceFactory_
            ? fenceFactory_->ConstructFence(parent != nullptr ? &parent->GetTransform() : nullptr, *place)
            : nullptr;
    if (fence == nullptr) {
        return false;
    }
    fence->SetupFence(fenceFactory_);
    // Must precede BuildWalls: SpawnWallSegment finds the fence through this reference and builds
    // nothing without it.
    currentActiveFence_ = fence;
    BuildWalls();
    fence->ActivateWallsObstacles();
    return true;
}

// Corners lie half the fence size from the centre. For centre (3, 2) and size (8, 6) the half is
// (4, 3), so bottom left is (-1, -1) and top right (7, 5).
void BossFenceService::CacheCorners(engine::Vector2 centre) {
    const engine::Vector2 half = activeSizeConfig_->FenceSize() * 0.5f;
    cacheFenceBounds_[Index(RectangleCorner::BottomLeft)] = centre - half;
    cacheFenceBounds_[Index(RectangleCorner::TopLeft)] =
        engine::Vector2{centre.x - half.x, centre.y + half.y};
    cacheFenceBounds_[Index(RectangleCorner::TopRight)] = centre + half;
    cacheFenceBounds_[Index(RectangleCorner::BottomRight)] =
        engine::Vector2{centre.x + half.x, centre.y - half.y};
}

// Tests the centre given and the four cached corners, so CacheCorners must have run for the same
// centre. Without a location the answer is false, and then no fence can be placed.
bool BossFenceService::CachedRectangleInside(engine::Vector2 centre) const {
    const LocationController* const location = activeLocation_.Get();
    if (location == nullptr || !location->IsPointInsideLocationBounds(centre)) {
        return false;
    }
    return std::all_of(cacheFenceBounds_.begin(), cacheFenceBounds_.end(),
                       [location](const std::optional<engine::Vector2>& corner) {
                           return corner && location->IsPointInsideLocationBounds(*corner);
                       });
}

// Starts at a random point near the hero and tests up to tries + 1 rectangles. While the hero is
// inside but the rectangle leaves the location, the centre moves one step toward the location's
// centre: from x = 10 toward 0 with 5 tries the step is -2, and 10, 8, 6, 4, 2 and 0 are tested.
// On success the cached corners are those of the returned centre.
std::optional<engine::Vector2> BossFenceService::GetFencePlacePosition(engine::Vector2 heroPosition) {
    engine::Random& random = GetWorld().Rng();
    const float offset = activeSizeConfig_->MaxPlayerOffset();
    const int tries = bossFenceConfig_->CriticalSpawnTries();
    engine::Vector2 p = CustomUtilities::RandomizeVector2InRadius(heroPosition, offset, random);
    const LocationController* const location = activeLocation_.Get();
    const SpawnPoint* const centre = location != nullptr ? location->centerSpawnPoint.Get() : nullptr;
    const engine::Vector2 centrePoint =
        centre != nullptr ? centre->GetTransform().Position().XY() : engine::Vector2{};
    const engine::Vector2 step = (centrePoint - p) / static_cast<float>(tries);
    for (int i = 0; i <= tries; ++i) {
        CacheCorners(p);
        const engine::Vector2 lo = *cacheFenceBounds_[Index(RectangleCorner::BottomLeft)];
        const engine::Vector2 hi = *cacheFenceBounds_[Index(RectangleCorner::TopRight)];
        const bool heroInside = heroPosition.x >= lo.x && heroPosition.x <= hi.x && heroPosition.y >= lo.y &&
                                heroPosition.y <= hi.y;
        if (heroInside) {
            if (CachedRectangleInside(p)) {
                return p;
            }
            p = p + step;
        } else {
            // The rectangle no longer holds the hero, so moving on is pointless and a new random
            // centre is drawn.
            p = CustomUtilities::RandomizeVector2InRadius(heroPosition, offset, random);
        }
    }
    return std::nullopt;
}

// With the corners emptied, GetInFenceSpawnPosition takes its branch without bounds.
void BossFenceService::FallBackInsideLocation() {
    // The last rectangle tried may stand across the location's walls: the boss is placed as an
    // unfenced one would be, inside them.
    cacheFenceBounds_ = {};
    engine::Log::Info("The boss appears where the waves place their enemies, without a fence.");
}

void BossFenceService::BuildWalls() {
    const engine::Vector2 bottomLeft = *cacheFenceBounds_[Index(RectangleCorner::BottomLeft)];
    const engine::Vector2 topLeft = *cacheFenceBounds_[Index(RectangleCorner::TopLeft)];
    const engine::Vector2 topRight = *cacheFenceBounds_[Index(RectangleCorner::TopRight)];
    const engine::Vector2 bottomRight = *cacheFenceBounds_[Index(RectangleCorner::BottomRight)];
    // The sides run round the rectangle, each starting where the last one ended.
    // ConstructFenceWall samples a side's start but not its end, so every corner is sampled once.
    ConstructFenceWall(FencePart::Left, bottomLeft, topLeft);
    ConstructFenceWall(FencePart::Top, topLeft, topRight);
    ConstructFenceWall(FencePart::Right, topRight, bottomRight);
    ConstructFenceWall(FencePart::Bottom, bottomRight, bottomLeft);
    ConstructCorner(bottomLeft);
    ConstructCorner(bottomRight);
    if (bossFenceVisualConfig_->SpawnTopCorners()) {
        ConstructCorner(topLeft);
        ConstructCorner(topRight);
    }
}

bool BossFenceService::IsBlocked(engine::Vector2 point) const {
    return GetWorld().System<engine::PhysicsSystem>().OverlapCircle(
               point, bossFenceConfig_->ObstacleCheckRadius(), checkSpawnPossibleMask_) != nullptr;
}

// Walks the side in equal strides and joins neighbouring free points into one segment, so a clear
// side is a single wall. With 4 points on a side from x = 0 to 4, the checks fall at 0, 1, 2 and
// 3; an obstacle at 2 gives one segment from 0 to 1 and another from 3 to 4. A side too short for
// one check gets no wall.
void BossFenceService::ConstructFenceWall(FencePart part, engine::Vector2 start, engine::Vector2 end) {
    const int count = CheckPointCount((end - start).Magnitude(), bossFenceConfig_->ObstacleCheckDelay());
    if (count <= 0) {
        return;
    }
    const engine::Vector2 stride = (end - start) / static_cast<float>(count);
    std::optional<engine::Vector2> open;
    for (int i = 0; i < count; ++i) {
        const engine::Vector2 point = start + stride * static_cast<float>(i);
        if (!IsBlocked(point)) {
            if (!open) {
                open = point;
            }
        } else if (open) {
            // The segment ends at the last free point, one stride back. If only one point was
            // free, start and end coincide.
            SpawnWallSegment(part, *open, point - stride);
            open.reset();
        }
    }
    if (open) {
        SpawnWallSegment(part, *open, end);
    }
}

void BossFenceService::ConstructCorner(engine::Vector2 corner) {
    if (!IsBlocked(corner)) {
        SpawnWallSegment(FencePart::Corners, corner, corner);
    }
}

void BossFenceService::SpawnWallSegment(FencePart part, engine::Vector2 start, engine::Vector2 end) {
    const FencePartVisualConfig* const visual = bossFenceVisualConfig_->GetVisualConfig(part);
    BossFence* const fence = currentActiveFence_.Get();
    if (visual == nullptr || fence == nullptr || !fenceFactory_) {
        engine::Log::Error("The boss fence has no look for its part " + EnumExtensions::NameOf(part) + ".");
        return;
    }
    // Along a side the segment is as long as the stretch it covers: x grows with the length for a
    // bottom or top segment, y for a left or right one, as the part's factor says.
    const float length = (end - start).Magnitude();
    // With default scale (1, 0.5) and factor (1, 0), a stretch of 3 gives (3.5, 0.5). A corner
    // post has length 0, so a factor of (0, 0) leaves it at its default scale.
    const engine::Vector2 size = visual->DefaultScale() + visual->ScaleFactor() * (length - 0.5f);
    FenceWall* const wall = fenceFactory_->ConstructFenceWall(visual->FencePartSprite(), (start + end) * 0.5f,
                                                              size, visual->RenderOrder());
    if (wall != nullptr) {
        fence->AddFencePart(part, *wall);
    }
}

// The standing fence's bounds are drawn in by the border offset on every side: (-1, -1) to (7, 5)
// with offset (1, 1) becomes (0, 0) to (6, 4). A missing distribution service yields a default
// vector.
engine::Vector3 BossFenceService::GetInFenceSpawnPosition(EnemyType enemyType) {
    const std::optional<engine::Vector2> lo = cacheFenceBounds_[Index(RectangleCorner::BottomLeft)];
    const std::optional<engine::Vector2> hi = cacheFenceBounds_[Index(RectangleCorner::TopRight)];
    EnemiesSpawnSystemDistributionService* const distribution = enemiesSpawnSystemDistributionService_.Get();
    if (distribution == nullptr) {
        return {};
    }
    if (!lo || !hi) {
        return distribution->GetEnemySpawnPosition(enemyType);
    }
    const engine::Vector2 offset = bossFenceConfig_->FromBorderOffset();
    return distribution->GetEnemySpawnPosition(enemyType, *lo + offset, *hi - offset);
}

void BossFenceService::RemoveBossFence() {
    BossFence* const fence = currentActiveFence_.Get();
    if (fence == nullptr) {
        return;
    }
    // The fence gives up its walls before it is disposed of, as DisposeFence expects them to be
    // back in the pool.
    fence->ClearFence();
    if (fenceFactory_) {
        fenceFactory_->DisposeFence(*fence);
    }
    currentActiveFence_ = nullptr;
    cacheFenceBounds_ = {};
}

} // namespace vexium
