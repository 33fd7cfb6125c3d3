/*
 * Builds the object trees for the augment and for its pooled missile. The outer function makes the
 * missile template once and captures it with the config, so each augment built from the returned
 * prefab uses the same two. When the prefab is built, its lambda wires the missile control, the
 * augment control and the spawn provider together. The missile's own lambda creates three child
 * objects under the root and hands their components to AirStrikeMissile.
 */
#include "powers/airstrike/AirStrikeAugmentTemplate.h"

#include "core/pooling/PoolTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "powers/airstrike/AirStrikeAugmentControl.h"
#include "powers/airstrike/AirStrikeMissile.h"
#include "powers/airstrike/AirStrikeMissilesControl.h"
#include "powers/augments/AugmentSpawnProvider.h"

#include <utility>

namespace vexium {

namespace {

// World units across: the mark rings an enemy, the rocket a thin dart.
constexpr float kTargetMarkSize = 1.2f;
// On the default layer over the floor (-30) and the hero's range ring (-5), under the figures.
constexpr int kTargetMarkOrder = -3;
// Width and height of the rocket's picture, a quarter of the mark's 1.2.
constexpr float kRocketSize = 0.3f;
// Slightly shorter than the missile's 0.17 second flight, so the start of the trail is already
// fading out when the rocket lands.
constexpr float kRocketTrailSeconds = 0.15f;

// Adds a square picture of the given size on the given sorting layer. The reference it returns
// lets a caller go on to set the order or keep the renderer.
engine::SpriteRenderer& Picture(engine::GameObject& object, const char* sprite, float size,
                                const char* layer) {
    engine::SpriteRenderer& picture = object.AddComponent<engine::SpriteRenderer>(sprite);
    picture.SetSize({size, size});
    picture.SetSortingLayerName(layer);
    return picture;
}

PoolTemplateRef AirStrikeMissileTemplate() {
    return std::make_shared<const PoolTemplate>(
        engine::Prefab("AirStrikeMissile", [](engine::GameObject& root) {
            engine::World& world = root.GetWorld();
            engine::GameObject& target = world.CreateGameObject("AirStrikeTarget", &root.GetTransform());
            Picture(target, "AirStrikeTarget", kTargetMarkSize, "Default").SetSortingOrder(kTargetMarkOrder);
            engine::Animator& targetAnimator = target.AddComponent<engine::Animator>();
            // A child of its own, so the blast stays at the root's point and remains visible when
            // the rocket object is switched off. The size given here is a placeholder: Explode
            // resizes the picture to the blast radius.
            engine::GameObject& explosion =
                world.CreateGameObject("AirStrikeExplosion", &root.GetTransform());
            // Empty until the blast: a renderer without a sprite draws nothing.
            engine::SpriteRenderer& explosionPicture = Picture(explosion, "", kTargetMarkSize, "Effects");
            engine::GameObject& rocket = world.CreateGameObject("AirStrikeRocket", &root.GetTransform());
            // The rocket starts hidden, since Flying reads this object's active flag and
            // MissileProcess switches it on only after the activation delay.
            rocket.SetActive(false);
            Picture(rocket, "AirStrikeRocket", kRocketSize, "Effects");
            engine::Animator& rocketAnimator = rocket.AddComponent<engine::Animator>();
            engine::TrailRenderer& trail = rocket.AddComponent<engine::TrailRenderer>();
            trail.SetTime(kRocketTrailSeconds);
            trail.SetStartWidth(0.12f);
            // The trail tapers to nothing, and its end colour has zero alpha, so the tail fades
            // out instead of stopping at a hard edge.
            trail.SetEndWidth(0.0f);
            trail.SetStartColor(engine::Color{1.0f, 0.85f, 0.5f, 0.9f});
            trail.SetEndColor(engine::Color{1.0f, 0.4f, 0.1f, 0.0f});
            trail.SetSortingLayerName("Effects");
            // Comes last because SetParts takes references to components that must already exist.
            root.AddComponent<AirStrikeMissile>().SetParts(targetAnimator, rocketAnimator, trail,
                                                           explosionPicture);
        }));
}

} // namespace

engine::Prefab AirStrikeAugmentTemplate(std::shared_ptr<const AirStrikeConfigSo> config) {
    PoolTemplateRef missile = AirStrikeMissileTemplate();
    return engine::Prefab("AirStrikeAugment", [config = std::move(config),
                                               missile = std::move(missile)](engine::GameObject& root) {
        // The missile control is added before the augment control, which needs a reference to it
        // below. Neither is started here; the config reaches the missile control later, through
        // InitializeAugment.
        AirStrikeMissilesControl& missiles = root.AddComponent<AirStrikeMissilesControl>();
        missiles.SetAirStrikeMissileTemplate(missile);
        AirStrikeAugmentControl& control = root.AddComponent<AirStrikeAugmentControl>();
        // It answers the use loop at once, so the single-use slot is busy for no time.
        control.SetAugmentUsageType(AugmentUsageType::SingleUse);
        control.SetAirStrikeConfig(config);
        control.SetAirStrikeMissilesControl(missiles);
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(control);
    });
}

} // namespace vexium
