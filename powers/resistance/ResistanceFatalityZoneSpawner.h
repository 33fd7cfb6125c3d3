#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Bounds2D.h"
#include "powers/resistance/ResistanceFatalityConfigSo.h"

#include <memory>

namespace engine {
class Animator;
class World;
} // namespace engine

namespace vexium {

struct RunContext;

// Puts the Resistance zone at a free random spot of the location and takes it away with its exit
// animation. The zone lives under the run's spawn root, so it stays where it is put; it goes with
// the spawner.
class ResistanceFatalityZoneSpawner : public engine::Component {
public:
    static constexpr const char* Exit = "Exit";

    // Template set-up: the zone and its animator (with the trigger "Exit").
    void SetZone(engine::GameObject& zone, engine::Animator& animator) {
        zoneTransform_ = zone;
        zoneAnimator_ = animator;
    }

    // Stores the config and the run, and moves the zone under the run's spawn root.
    void Initialize(std::shared_ptr<const ResistanceFatalityConfigSo> config);

    // The zone's exit: no longer active, its animation leaves.
    void DeactivateSafeZone();
    // The zone at a new free spot (the origin, with an error in the log, when none is found), shown.
    void PlaceSafeZone();
    bool ZoneActive() const { return zoneActive_; }
    engine::GameObject* Zone() const { return zoneTransform_.Get(); }

    // A spot within the bounds whose circle of `radius` no collider of the mask overlaps, tried up
    // to `tries` times; the origin and found false after the last.
    static engine::Vector2 GetZoneSpawnPosition(engine::World& world, engine::Bounds2D bounds, float radius,
                                                engine::LayerMask mask, int tries, bool& found);

protected:
    void OnDestroy() override;

private:
    engine::Bounds2D LocationBounds() const;

    engine::Ref<engine::GameObject> zoneTransform_;
    engine::Ref<engine::Animator> zoneAnimator_;
    std::shared_ptr<const ResistanceFatalityConfigSo> resistanceFatalityConfig_ =
        std::make_shared<const ResistanceFatalityConfigSo>();
    std::shared_ptr<RunContext> run_;
    bool zoneActive_ = false;
};

} // namespace vexium
