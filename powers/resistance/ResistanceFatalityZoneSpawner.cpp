/*
 * Finds free spots by random trial and shows or retires the zone there. Initialize takes the
 * location from the current run and moves the zone out of this object's tree; PlaceSafeZone then
 * draws points within the location's bounds until a circle around one is free. DeactivateSafeZone
 * only starts the exit, and the caller must allow it time before placing again.
 */
#include "powers/resistance/ResistanceFatalityZoneSpawner.h"

#include "core/utilities/DebugExtensions.h"
#include "enemies/shared/LocationController.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "flow/GameManager.h"
#include "flow/run/RunContext.h"

namespace vexium {

void ResistanceFatalityZoneSpawner::Initialize(std::shared_ptr<const ResistanceFatalityConfigSo> config) {
    // A null config keeps the one already held, so the pointer is never null for PlaceSafeZone.
    if (config != nullptr) {
        resistanceFatalityConfig_ = std::move(config);
    }
    if (const GameManager* const manager = GameManager::I()) {
        run_ = manager->Run();
    }
    engine::GameObject* const zone = zoneTransform_.Get();
    if (zone == nullptr) {
        return;
    }
    engine::GameObject* const spawnRoot = run_ != nullptr ? run_->spawnParent.Get() : nullptr;
    // Without a run or a spawn root the zone gets no parent at all, and still does not follow this
    // object.
    zone->GetTransform().SetParent(spawnRoot != nullptr ? &spawnRoot->GetTransform() : nullptr, true);
}

void ResistanceFatalityZoneSpawner::DeactivateSafeZone() {
    // The flag drops as the exit starts, while the zone object itself stays switched on until the
    // next PlaceSafeZone.
    zoneActive_ = false;
    if (engine::Animator* const animator = zoneAnimator_.Get()) {
        animator->SetTrigger(Exit);
    }
}

engine::Bounds2D ResistanceFatalityZoneSpawner::LocationBounds() const {
    const LocationController* const location = run_ != nullptr ? run_->location.Get() : nullptr;
    return location != nullptr ? location->LocationBounds() : engine::Bounds2D{};
}

engine::Vector2 ResistanceFatalityZoneSpawner::GetZoneSpawnPosition(engine::World& world,
                                                                    engine::Bounds2D bounds, float radius,
                                                                    engine::LayerMask mask, int tries,
                                                                    bool& found) {
    engine::PhysicsSystem& physics = world.System<engine::PhysicsSystem>();
    // Each try draws both coordinates anew: a centre of 2 with extents of 5 gives values from -3
    // to 7. Only the centre point is held within the bounds, so the circle may reach past the
    // edge. With 0 tries the loop is skipped and found ends up false.
    for (int i = 0; i < tries; ++i) {
        const float x =
            world.Rng().Range(bounds.center.x - bounds.extents.x, bounds.center.x + bounds.extents.x);
        const float y =
            world.Rng().Range(bounds.center.y - bounds.extents.y, bounds.center.y + bounds.extents.y);
        if (physics.OverlapCircle({x, y}, radius, mask) == nullptr) {
            found = true;
            return {x, y};
        }
    }
    found = false;
    return {0.0f, 0.0f};
}

void ResistanceFatalityZoneSpawner::PlaceSafeZone() {
    engine::GameObject* const zone = zoneTransform_.Get();
    if (zone == nullptr) {
        return;
    }
    // Switched off before the search, so the zone's own collider does not make spots near its old
    // place look occupied.
    zone->SetActive(false);
    bool found = false;
    const engine::Vector2 p = GetZoneSpawnPosition(
        GetWorld(), LocationBounds(), resistanceFatalityConfig_->SaveZoneRadius(),
        resistanceFatalityConfig_->CheckLayerMask(), resistanceFatalityConfig_->CriticalTriesAmount(), found);
    if (!found) {
        DebugExtensions::DebugMessage("resistance zone spawn pos not found!",
                                      DebugExtensions::MessageType::Error);
    }
    zone->GetTransform().SetPosition({p.x, p.y, 0.0f});
    // The animator may still be in its exit state from DeactivateSafeZone; rebinding starts it
    // over, so that the zone does not reappear as if leaving.
    if (engine::Animator* const animator = zoneAnimator_.Get()) {
        animator->Rebind();
    }
    // Set even after a failed search, since the zone is then shown at the origin and the next move
    // must still play its exit.
    zoneActive_ = true;
    zone->SetActive(true);
}

void ResistanceFatalityZoneSpawner::OnDestroy() {
    // The zone lives under the spawn root, out of the fatality's tree: it goes with the fatality.
    if (engine::GameObject* const zone = zoneTransform_.Get()) {
        GetWorld().Destroy(*zone);
    }
}

} // namespace vexium
