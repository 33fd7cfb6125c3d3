/*
 * Registers, under the MassBoss projectile kind, a prefab whose build function gives the root a
 * ring sprite and the landing zone component.
 */
#include "enemies/bosses/MassLandingZoneTemplate.h"

#include "enemies/bosses/MassBossLandingZone.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace vexium {

void MassLandingZoneTemplate::AddTo(Templates& templates) {
    templates.Set(
        EnemyProjectileType::MassBoss, engine::Prefab("MassBossLandingZone", [](engine::GameObject& root) {
            engine::SpriteRenderer& ring = root.AddComponent<engine::SpriteRenderer>("MassBossLandingZone");
            // The size is a full width and height, so the radius is doubled: 2 * 1.6 gives a ring
            // 3.2 by 3.2.
            ring.SetSize({2.0f * LandingZoneRadius, 2.0f * LandingZoneRadius});
            // Under the bodies that walk over it.
            ring.SetSortingOrder(-3);
            root.AddComponent<MassBossLandingZone>();
        }));
}

} // namespace vexium
