/*
 * Passes a trigger contact with a collider tagged as the player to the connected callback, if
 * there is one.
 */
#include "enemies/kinds/BobbyPhysicsInteractionProvider.h"

#include "engine/physics/Collider2D.h"

namespace vexium {

void BobbyPhysicsInteractionProvider::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag(PlayerTag) && attackControlPlayerInteractedCallback_) {
        attackControlPlayerInteractedCallback_();
    }
}

} // namespace vexium
