/*
 * Builds the prefab of a fatality together with the pooled laser that it fires. The laser's
 * animator state carries two timed events, which the laser's own controller listens for by name.
 * The outer prefab puts the volley controller, the control and the spawn provider on one root and
 * connects them by reference. Both builders capture shared, read-only data, so they can run again
 * for each new instance after these functions have returned.
 */
#include "powers/ruination/RuinationFatalityTemplate.h"

#include "core/pooling/PoolTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorStateTable.h"
#include "engine/render/SpriteRenderer.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/ruination/RuinationFatalityControl.h"
#include "powers/ruination/RuinationLaserController.h"
#include "powers/ruination/RuinationLasersController.h"

#include <string>
#include <utility>

namespace vexium {

namespace {

// A beam standing on the struck spot, over the enemies, with a mark on the ground where it lands.
constexpr float kRuinationBeamWidth = 0.5f;
constexpr float kRuinationBeamHeight = 2.0f;
constexpr float kRuinationMarkSize = 1.2f;
constexpr const char* kRuinationLaserState = "RuinationLaser";

PoolTemplateRef RuinationLaserTemplate(const RuinationFatalityConfigSo& config) {
    auto states = std::make_shared<engine::AnimatorStateTable>();
    states->AddState(kRuinationLaserState, config.LaserLength());
    // The event names must be the constants that RuinationLaserController subscribes with in
    // OnEnable. With another string the animation would still play, but nothing would strike.
    states->AddEvent(kRuinationLaserState, config.LaserStrikeTime(),
                     std::string(RuinationLaserController::DamageEvent));
    // The end event sits exactly at the length of the state. It is what sends the laser back to
    // its pool, so moving it earlier would cut the picture short.
    states->AddEvent(kRuinationLaserState, config.LaserLength(),
                     std::string(RuinationLaserController::EndEvent));
    // From here on the table is read-only, because every laser made from this template shares it.
    std::shared_ptr<const engine::AnimatorStateTable> table = std::move(states);
    return std::make_shared<const PoolTemplate>(
        engine::Prefab("RuinationLaser", [table = std::move(table)](engine::GameObject& root) {
            engine::GameObject& mark =
                root.GetWorld().CreateGameObject("RuinationLaserMark", &root.GetTransform());
            engine::SpriteRenderer& markPicture =
                mark.AddComponent<engine::SpriteRenderer>("RuinationLaserMark");
            markPicture.SetSize({kRuinationMarkSize, kRuinationMarkSize});
            markPicture.SetSortingLayerName("Ground");
            engine::GameObject& beam =
                root.GetWorld().CreateGameObject("RuinationLaserBeam", &root.GetTransform());
            // Half the height, 1.0 for a beam of 2.0, lifts a picture centred on its object so
            // that its foot stands on the root, where the mark lies.
            beam.GetTransform().SetLocalPosition({0.0f, 0.5f * kRuinationBeamHeight, 0.0f});
            engine::SpriteRenderer& beamPicture =
                beam.AddComponent<engine::SpriteRenderer>("RuinationLaserBeam");
            beamPicture.SetSize({kRuinationBeamWidth, kRuinationBeamHeight});
            beamPicture.SetSortingLayerName("Effects");
            engine::Animator& animator = root.AddComponent<engine::Animator>();
            animator.SetStateTable(table);
            // This reference is the controller's only way to its animator. While it is empty,
            // enabling the laser subscribes to nothing and ActivateLaser replays nothing.
            root.AddComponent<RuinationLaserController>().SetLaserAnimator(animator);
        }));
}

} // namespace

engine::Prefab RuinationFatalityTemplate(std::shared_ptr<const RuinationFatalityConfigSo> config) {
    // The config must not be null here, and it has to be read before the capture below moves the
    // pointer away.
    PoolTemplateRef laser = RuinationLaserTemplate(*config);
    return engine::Prefab("RuinationFatality", [config = std::move(config),
                                                laser = std::move(laser)](engine::GameObject& root) {
        RuinationLasersController& lasers = root.AddComponent<RuinationLasersController>();
        lasers.SetLaserTemplate(laser);
        RuinationFatalityControl& control = root.AddComponent<RuinationFatalityControl>();
        // Its use only starts a volley and answers at once; in parallel it keeps the single-use slot free.
        control.SetAugmentUsageType(AugmentUsageType::ParallelUse);
        control.SetRuinationFatalityConfig(config);
        control.SetRuinationLasersController(lasers);
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
