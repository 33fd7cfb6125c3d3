#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"

namespace engine {

GameObject& Collision2D::GetGameObject() const {
    return collider->GetGameObject();
}

} // namespace engine
