#pragma once

#include "core/events/ListenerToken.h"
#include "enemies/EnemyController.h"
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "hud/OutOfBoundsMarker.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vexium {

class EnemySpawnedEvent;
class EnemyReleasedEvent;

// The arrows at the screen's edge that point at enemies out of view, for the 15 enemies nearest to
// the hero. It tracks the live enemies through their spawn and release events and, every frame of a
// run after everything has moved, shows, turns and takes back pooled arrows on a screen-space
// canvas in pixels. The visible area is the camera's view centred on the hero; an enemy on its edge
// is in view. Between runs it draws nothing, and every run starts with new arrows.
class OutOfBounds : public engine::Component {
public:
    static constexpr std::size_t kMaxMarkers = 15;

    // Where an arrow pointing along `direction` (from the hero to the enemy) stands on a screen of
    // `width` x `height` pixels: on the vertical line at 96 % of the half-width from the centre, or
    // on the horizontal line at 98 % of the half-height when that one is met first.
    static engine::Vector3 MarkerPosition(engine::Vector3 direction, float width, float height);
    // The turn that points an arrow's up axis along `direction`.
    static engine::Quaternion MarkerRotation(engine::Vector3 direction);

    // The arrows shown now.
    std::size_t MarkerCount() const { return markerDictionary_.size(); }
    // The arrow of an enemy, or nullptr when it has none.
    OutOfBoundsMarker* MarkerOf(const EnemyController& enemy) const;
    std::size_t TrackedEnemies() const { return enemies_.size(); }
    bool GameStatus() const { return gameStatus_; }

    // Scene set-up, before the component is first enabled.
    void SetSceneParts(engine::Prefab markerTemplate, engine::Camera& mainCamera,
                       engine::GameObject& spawnParent) {
        markerTemplate_ = std::move(markerTemplate);
        mainCamera_ = mainCamera;
        spawnParent_ = spawnParent;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct MarkerRecord {
        engine::Ref<engine::GameObject> enemy;
        engine::Ref<OutOfBoundsMarker> marker;
    };

    void LateUpdate() override;

    void OnEnemySpawned(const EnemySpawnedEvent& spawned);
    void OnEnemyReleased(const EnemyReleasedEvent& released);
    void OnGameStart();
    void OnGameFinished();
    void ToDefaultState();

    void BuildMarkerPool();
    void PlaceMarker(OutOfBoundsMarker& marker, engine::Vector3 enemyPosition, engine::Vector3 heroPosition);
    std::vector<MarkerRecord>::iterator FindRecord(const engine::GameObject& enemy);

    engine::Prefab markerTemplate_;
    std::unique_ptr<engine::ObjectPool<OutOfBoundsMarker>> markerPool_;
    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<engine::GameObject> spawnParent_;
    engine::Ref<engine::GameObject> hero_;
    std::vector<MarkerRecord> markerDictionary_;
    // In the order they were spawned; each at most once.
    std::vector<engine::Ref<EnemyController>> enemies_;
    bool gameStatus_ = false;
    ListenerToken releaseToken_;
};

} // namespace vexium
