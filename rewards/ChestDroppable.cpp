/*
 * Shows and hides a chest's spotlight, and answers a projectile's touch by announcing the break
 * and then releasing the chest.
 */
#include "rewards/ChestDroppable.h"

#include "core/physics/ColliderTags.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace vexium {

void ChestDroppable::ToggleSpotlight(bool e) {
    engine::Animator* const spotlight = spotlightAnimator_.Get();
    if (spotlight == nullptr) {
        return;
    }
    engine::GameObject& spotlightObject = spotlight->GetGameObject();
    // A repeated call with the same value ends here, so a spotlight that is already lit does not
    // have its animation restarted.
    if (spotlightObject.ActiveSelf() == e) {
        return;
    }
    spotlightObject.SetActive(e);
    if (e) {
        spotlight->Rebind();
        spotlight->Update(0.0f);
    }
}

void ChestDroppable::OnEnable() {
    ToggleSpotlight(false);
}

void ChestDroppable::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag(ColliderTags::Projectile) && !other.CompareTag(ColliderTags::ProjectileImitation)) {
        return;
    }
    // The break is announced before the release, so listeners receive the chest's object before it
    // is handed back.
    if (chestBreak_) {
        chestBreak_->RaisedEvent(engine::Ref<engine::GameObject>(&GetGameObject()));
    }
    RaiseOnRelease(*this);
}

} // namespace vexium
