/*
 * Keeps two lists in step: the enemies known from spawn and release events, and the records that
 * pair an enemy with its arrow. LateUpdate sorts the enemies by distance to the hero, gives arrows
 * to those out of view, takes them from those in view, and then trims the records to the nearest
 * enemies and places the rest. Arrows come from a pool and go back through their own OnRelease
 * event, which the pool's callbacks connect and disconnect. Finishing a run or disabling the
 * component empties both lists and the pool.
 */
#include "hud/OutOfBounds.h"

#include "core/events/PubSubService.h"
#include "core/utilities/CustomObjectExtensions.h"
#include "enemies/events/EnemyReleasedEvent.h"
#include "enemies/events/EnemySpawnedEvent.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "flow/GameManager.h"
#include "hero/HeroController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexium {

namespace {

// Share of the half-width and half-height from the centre at which the arrows stand.
constexpr float kEdgeX = 0.48f;
constexpr float kEdgeY = 0.49f;

// Infinite slopes and zero directions can lead to NaN in the marker arithmetic; a coordinate of 0
// keeps it out of the transform.
float NumberOrZero(float value) {
    return std::isnan(value) ? 0.0f : value;
}

} // namespace

// Tries the left or right line first and falls back to the top or bottom one. On 1080 x 1920,
// direction (0.6, 0.8) gives x = 518.4 and y = 691.2, below the limit of 940.8, so the arrow
// stands at (1058.4, 1651.2) after the shift from the centre to the lower left corner. Straight
// up, the slope is infinite, so y is cut to 940.8 and x becomes 940.8 / infinity = 0, which gives
// (540, 1900.8).
engine::Vector3 OutOfBounds::MarkerPosition(engine::Vector3 direction, float width, float height) {
    const engine::Vector3 d = direction.Normalized();
    const float slope = d.y / d.x;
    float x = kEdgeX * width * (d.x < 0.0f ? -1.0f : 1.0f);
    float y = slope * x;
    if (std::fabs(y) > kEdgeY * height) {
        y = kEdgeY * height * (d.y < 0.0f ? -1.0f : 1.0f);
        x = y / slope;
    }
    return {NumberOrZero(x + width / 2.0f), NumberOrZero(y + height / 2.0f), 0.0f};
}

engine::Quaternion OutOfBounds::MarkerRotation(engine::Vector3 direction) {
    const engine::Vector3 d = direction.Normalized();
    if (d.x == 0.0f && d.y == 0.0f) {
        return engine::Quaternion::Identity();
    }
    // Swapping the arguments and negating x measures the angle from the up axis,
    // counter-clockwise: up gives 0, left gives 90 and right gives -90 degrees.
    const float degrees = std::atan2(-d.x, d.y) * 180.0f / std::numbers::pi_v<float>;
    return engine::Quaternion::Euler(0.0f, 0.0f, degrees);
}

OutOfBoundsMarker* OutOfBounds::MarkerOf(const EnemyController& enemy) const {
    for (const MarkerRecord& record : markerDictionary_) {
        if (record.enemy.Get() == &enemy.GetGameObject()) {
            return record.marker.Get();
        }
    }
    return nullptr;
}

void OutOfBounds::OnEnable() {
    // The pool is built before the listeners are added, and anew on each enable.
    BuildMarkerPool();
    PubSubService::RegisterListener<EnemySpawnedEvent>(this, &OutOfBounds::OnEnemySpawned);
    PubSubService::RegisterListener<EnemyReleasedEvent>(this, &OutOfBounds::OnEnemyReleased);
    GameManager::GameStartEvent().AddListener(this, &OutOfBounds::OnGameStart);
    GameManager::GameFinishedEvent().AddListener(this, &OutOfBounds::OnGameFinished);
}

void OutOfBounds::OnDisable() {
    ToDefaultState();
    PubSubService::UnregisterListener<EnemySpawnedEvent>(this, &OutOfBounds::OnEnemySpawned);
    PubSubService::UnregisterListener<EnemyReleasedEvent>(this, &OutOfBounds::OnEnemyReleased);
    GameManager::GameStartEvent().RemoveListener(this, &OutOfBounds::OnGameStart);
    GameManager::GameFinishedEvent().RemoveListener(this, &OutOfBounds::OnGameFinished);
}

void OutOfBounds::BuildMarkerPool() {
    engine::ObjectPool<OutOfBoundsMarker>::Actions actions;
    actions.create = [this]() -> OutOfBoundsMarker* {
        engine::GameObject* const parent = spawnParent_.Get();
        return CustomObjectExtensions::SmartInstantiate<OutOfBoundsMarker>(
            GetWorld(), markerTemplate_, parent != nullptr ? &parent->GetTransform() : nullptr);
    };
    actions.onGet = [this](OutOfBoundsMarker& marker) {
        // Every arrow has its own OnRelease event, so one token serves them all. onRelease removes
        // the listener again; without that, a reused arrow would gather one more listener on each
        // Get and be released several times.
        marker.OnRelease.AddListener(releaseToken_, [this](OutOfBoundsMarker& released) {
            if (markerPool_) {
                markerPool_->Release(released);
            }
        });
        marker.GetGameObject().SetActive(true);
    };
    actions.onRelease = [this](OutOfBoundsMarker& marker) {
        marker.OnRelease.RemoveListener(releaseToken_);
        marker.GetGameObject().SetActive(false);
    };
    // Arrows the pool lets go of are destroyed, so emptying it between runs leaves none behind.
    actions.onDestroy = [](OutOfBoundsMarker& marker) {
        CustomObjectExtensions::SmartDestroy(&marker.GetGameObject());
    };
    markerPool_ = std::make_unique<engine::ObjectPool<OutOfBoundsMarker>>(std::move(actions), true);
}

void OutOfBounds::OnEnemySpawned(const EnemySpawnedEvent& spawned) {
    EnemyController* const enemy = spawned.EnemyController();
    if (enemy == nullptr) {
        return;
    }
    const bool tracked =
        std::any_of(enemies_.begin(), enemies_.end(),
                    [enemy](const engine::Ref<EnemyController>& e) { return e.Get() == enemy; });
    if (!tracked) {
        enemies_.emplace_back(*enemy);
    }
}

// Also sweeps out references whose enemy no longer exists. The enemy's arrow is not touched here:
// the next LateUpdate of a run finds the enemy missing from its order and takes the arrow back.
void OutOfBounds::OnEnemyReleased(const EnemyReleasedEvent& released) {
    const EnemyController* const enemy = released.EnemyController();
    std::erase_if(enemies_, [enemy](const engine::Ref<EnemyController>& e) {
        return e.Get() == nullptr || e.Get() == enemy;
    });
}

void OutOfBounds::OnGameStart() {
    GameManager* const manager = GameManager::I();
    HeroController* const hero = manager != nullptr ? manager->Hero() : nullptr;
    // Without a manager or a hero the reference is empty, and LateUpdate then returns early
    // although the run counts as started.
    hero_ = hero != nullptr ? &hero->GetGameObject() : nullptr;
    gameStatus_ = true;
}

void OutOfBounds::OnGameFinished() {
    gameStatus_ = false;
    ToDefaultState();
}

void OutOfBounds::ToDefaultState() {
    // The records are moved out first, so the member list is already empty while the release
    // listeners run.
    const std::vector<MarkerRecord> shown = std::exchange(markerDictionary_, {});
    for (const MarkerRecord& record : shown) {
        if (OutOfBoundsMarker* const marker = record.marker.Get()) {
            marker->RaiseOnRelease();
            CustomObjectExtensions::SmartDestroy(&marker->GetGameObject());
        }
    }
    if (markerPool_) {
        markerPool_->Clear();
    }
    // Enemies are forgotten too, so an enemy that outlives the run is tracked again only after
    // another spawn event. Spawns between runs are still recorded, since OnEnemySpawned does not
    // look at gameStatus_.
    enemies_.clear();
}

// Returns end() when the enemy has no arrow. The iterator must not be used after a record has been
// added or erased.
std::vector<OutOfBounds::MarkerRecord>::iterator OutOfBounds::FindRecord(const engine::GameObject& enemy) {
    return std::find_if(markerDictionary_.begin(), markerDictionary_.end(),
                        [&enemy](const MarkerRecord& record) { return record.enemy.Get() == &enemy; });
}

void OutOfBounds::PlaceMarker(OutOfBoundsMarker& marker, engine::Vector3 enemyPosition,
                              engine::Vector3 heroPosition) {
    const engine::Screen& screen = GetWorld().GetScreen();
    const engine::Vector3 direction = enemyPosition - heroPosition;
    engine::Transform& transform = marker.GetTransform();
    transform.SetPosition(
        MarkerPosition(direction, static_cast<float>(screen.width), static_cast<float>(screen.height)));
    transform.SetRotation(MarkerRotation(direction));
}

void OutOfBounds::LateUpdate() {
    if (!gameStatus_) {
        return;
    }
    const engine::GameObject* const hero = hero_.Get();
    const engine::Camera* const camera = mainCamera_.Get();
    if (hero == nullptr || camera == nullptr || !markerPool_) {
        return;
    }
    const engine::Vector3 heroPosition = hero->GetTransform().Position();

    struct Tracked {
        engine::GameObject* enemy;
        engine::Vector3 position;
        float distance;
    };
    std::vector<Tracked> ordered;
    ordered.reserve(enemies_.size());
    for (const engine::Ref<EnemyController>& ref : enemies_) {
        if (EnemyController* const enemy = ref.Get()) {
            const engine::Vector3 position = enemy->GetTransform().Position();
            // The squared distance is enough for sorting and saves a square root: distances 3 and
            // 4 compare as 9 and 16.
            ordered.push_back({&enemy->GetGameObject(), position, (position - heroPosition).SqrMagnitude()});
        }
    }
    // The stable sort keeps equally distant enemies in spawn order, so ties at the cut-off do not
    // swap arrows from frame to frame.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Tracked& a, const Tracked& b) { return a.distance < b.distance; });

    const engine::Screen& screen = GetWorld().GetScreen();
    const float halfHeight = camera->OrthographicSize();
    // The orthographic size is half the view's height; the width follows from the screen's shape.
    // With size 5 on 1080 x 1920 the half-width is 5 * 0.5625 = 2.8125. A screen without height
    // gives 0 instead of a division by zero.
    const float halfWidth =
        screen.height > 0
            ? halfHeight * (static_cast<float>(screen.width) / static_cast<float>(screen.height))
            : 0.0f;
    const auto onScreen = [&](engine::Vector3 p) {
        return std::fabs(p.x - heroPosition.x) <= halfWidth &&
               std::fabs(p.y - heroPosition.y) <= halfHeight && p.z == heroPosition.z;
    };

    // Limits new arrows per frame, not the total. With arrows left from the last frame the records
    // can pass kMaxMarkers for a moment, until the second loop trims them.
    std::size_t createdThisFrame = 0;
    std::vector<const engine::GameObject*> frameOrder;
    frameOrder.reserve(ordered.size());
    for (const Tracked& tracked : ordered) {
        const auto record = FindRecord(*tracked.enemy);
        if (!onScreen(tracked.position)) {
            if (record == markerDictionary_.end()) {
                if (createdThisFrame < kMaxMarkers) {
                    if (OutOfBoundsMarker* const marker = markerPool_->Get()) {
                        // The new arrow has no place yet; the second loop positions it or takes it
                        // back in this same frame.
                        markerDictionary_.push_back({*tracked.enemy, *marker});
                        ++createdThisFrame;
                    }
                }
            } else if (OutOfBoundsMarker* const marker = record->marker.Get()) {
                PlaceMarker(*marker, tracked.position, heroPosition);
            }
        } else if (record != markerDictionary_.end()) {
            // The reference is copied because erasing the record invalidates the iterator. The
            // record goes before the release, so no record points at an arrow that is already back
            // in the pool.
            const engine::Ref<OutOfBoundsMarker> marker = record->marker;
            markerDictionary_.erase(record);
            if (OutOfBoundsMarker* const live = marker.Get()) {
                live->RaiseOnRelease();
            }
        }
        // Enemies in view are added as well, so the index is the rank among all tracked enemies.
        frameOrder.push_back(tracked.enemy);
    }

    // Only the nearest of all tracked enemies, in view or not, keep their arrows.
    const std::vector<MarkerRecord> records = markerDictionary_;
    // Walks a copy, because the loop erases from markerDictionary_.
    for (const MarkerRecord& record : records) {
        const engine::GameObject* const enemy = record.enemy.Get();
        const auto at =
            enemy != nullptr ? std::find(frameOrder.begin(), frameOrder.end(), enemy) : frameOrder.end();
        OutOfBoundsMarker* const marker = record.marker.Get();
        // Ranks start at 0, so index 14 keeps its arrow and index 15 loses it. A destroyed or
        // released enemy is not in frameOrder and loses its arrow the same way.
        if (at != frameOrder.end() && static_cast<std::size_t>(at - frameOrder.begin()) < kMaxMarkers &&
            marker != nullptr) {
            PlaceMarker(*marker, enemy->GetTransform().Position(), heroPosition);
            continue;
        }
        std::erase_if(markerDictionary_, [&record](const MarkerRecord& r) {
            return r.marker == record.marker && r.enemy == record.enemy;
        });
        if (marker != nullptr) {
            marker->RaiseOnRelease();
        }
    }
}

} // namespace vexium
