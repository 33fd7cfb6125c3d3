/*
 * Builds two pool templates from a kind's settings: the blast picture and the hump with its charge
 * ring. Sizes and times are copied into the build functions when Attach runs, so later changes to
 * the settings do not reach these templates. The hump's explosion shows the same blast template,
 * which is why that one is made first.
 */
#include "enemies/kinds/BobbyExplosionTemplates.h"

#include "enemies/kinds/BobbyExplosionControl.h"
#include "enemies/kinds/BobbyExplosionVisual.h"
#include "enemies/kinds/HumpExplosionControl.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/LegacyAnimation.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>

namespace vexium {

namespace {

// Over the enemies, under the interface.
constexpr int kBlastSortingOrder = 3;
// Below zero, so the ring is drawn under sprites of order 0 in the same sorting layer.
constexpr int kHumpSortingOrder = -1;

} // namespace

void BobbyExplosionTemplates::Attach(BobbyKindSettings& settings) {
    // The radius is doubled because a sprite's size is its full width and height: a radius of 1.5
    // gives a 3 by 3 picture. attackConfig must be set before Attach is called.
    const float diameter = 2.0f * settings.attackConfig->ExplosionRadius();
    const float showSeconds = settings.explosionShowSeconds;
    settings.explosionVisualTemplate = std::make_shared<const PoolTemplate>(
        engine::Prefab("BobbyExplosion", [diameter, showSeconds](engine::GameObject& root) {
            engine::SpriteRenderer& picture = root.AddComponent<engine::SpriteRenderer>("BobbyExplosion");
            picture.SetSize(engine::Vector2{diameter, diameter});
            picture.SetSortingOrder(kBlastSortingOrder);
            engine::Animator& animator = root.AddComponent<engine::Animator>();
            root.AddComponent<BobbyExplosionVisual>().SetParts(animator, showSeconds);
        }));

    const PoolTemplateRef visual = settings.explosionVisualTemplate;
    // The charge clip lasts as long as the death delay, 1.5 s by default, so the animation spans
    // the wait for the blast.
    const float chargeSeconds = settings.attackConfig->ExplosionDeathDelay();
    settings.humpTemplate = std::make_shared<const PoolTemplate>(
        engine::Prefab("HumpExplosion", [diameter, chargeSeconds, visual](engine::GameObject& root) {
            // The ring shows the reach of the blast to come.
            engine::SpriteRenderer& ring = root.AddComponent<engine::SpriteRenderer>("HumpExplosion");
            ring.SetSize(engine::Vector2{diameter, diameter});
            ring.SetSortingOrder(kHumpSortingOrder);
            engine::LegacyAnimation& charge =
                root.AddComponent<engine::LegacyAnimation>(HumpExplosionControl::ChargeClip, chargeSeconds);
            // The clip must not start by itself; it is handed to HumpExplosionControl below.
            charge.SetPlayAutomatically(false);
            BobbyExplosionControl& explosion = root.AddComponent<BobbyExplosionControl>();
            // No enemy owns a hump, so HandleExplosion has none to leave out.
            explosion.SetParts(nullptr, visual);
            root.AddComponent<HumpExplosionControl>().SetParts(explosion, charge);
        }));
}

} // namespace vexium
