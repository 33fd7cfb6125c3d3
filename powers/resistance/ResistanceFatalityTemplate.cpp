/*
 * Builds the Resistance object: a root with the spawner, the control and the spawn provider, and a
 * child zone with picture, trigger and animator. The parts are wired to each other during the
 * build, so the control has them before it is initialized.
 */
#include "powers/resistance/ResistanceFatalityTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorStateTable.h"
#include "engine/render/SpriteRenderer.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/resistance/ResistanceFatalityControl.h"
#include "powers/resistance/ResistanceFatalityZoneSpawner.h"
#include "powers/resistance/ResistanceZoneTrigger.h"

#include <utility>

namespace vexium {

namespace {

// The zone's resting loop; its exit lasts as long as the time given to it.
constexpr float kResistanceIdleSeconds = 1.0f;

// The exit state is given the same time that PlaceZone waits before moving the zone. With the
// default 0.6 s the animation therefore ends about when the zone is taken away; a different length
// here would cut it short or leave a gap.
std::shared_ptr<const engine::AnimatorStateTable> ResistanceZoneStates(float exitSeconds) {
    auto table = std::make_shared<engine::AnimatorStateTable>();
    table->AddState("ResistanceZoneIdle", kResistanceIdleSeconds, true);
    table->AddState("ResistanceZoneExit", exitSeconds);
    // Uses the spawner's own constant, so the trigger set by DeactivateSafeZone cannot drift from
    // the one listened for here.
    table->OnTrigger("", ResistanceFatalityZoneSpawner::Exit, "ResistanceZoneExit");
    return table;
}

} // namespace

engine::Prefab ResistanceFatalityTemplate(std::shared_ptr<const ResistanceFatalityConfigSo> config) {
    // The config is read here, before it is moved into the builder, and must not be null.
    std::shared_ptr<const engine::AnimatorStateTable> states =
        ResistanceZoneStates(config->DeactivateDelay());
    return engine::Prefab("ResistanceFatality", [config = std::move(config),
                                                 states = std::move(states)](engine::GameObject& root) {
        engine::GameObject& zone = root.GetWorld().CreateGameObject("ResistanceZone", &root.GetTransform());
        // Stays hidden until PlaceSafeZone has chosen a spot and switches it on.
        zone.SetActive(false);
        // As wide as the free room a spot needs.
        const float diameter = 2.0f * config->SaveZoneRadius();
        engine::SpriteRenderer& picture = zone.AddComponent<engine::SpriteRenderer>("ResistanceZone");
        // Picture and collider share one radius: the default 0.85 gives a picture 1.7 wide over a
        // circle of radius 0.85.
        picture.SetSize({diameter, diameter});
        picture.SetSortingLayerName("Ground");
        // As a trigger it reports the hero's entry without blocking the way.
        zone.AddComponent<engine::CircleCollider2D>(config->SaveZoneRadius()).SetIsTrigger(true);
        ResistanceZoneTrigger& trigger = zone.AddComponent<ResistanceZoneTrigger>();
        engine::Animator& animator = zone.AddComponent<engine::Animator>();
        // The state table is shared by the objects this prefab builds; it is const, so none can
        // change it for the others.
        animator.SetStateTable(states);
        ResistanceFatalityZoneSpawner& spawner = root.AddComponent<ResistanceFatalityZoneSpawner>();
        spawner.SetZone(zone, animator);
        ResistanceFatalityControl& control = root.AddComponent<ResistanceFatalityControl>();
        control.SetAugmentUsageType(AugmentUsageType::Constant);
        control.SetResistanceFatalityConfig(config);
        control.SetParts(spawner, trigger);
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
