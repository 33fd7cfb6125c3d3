/*
 * Holds one callback through which a touch of the hero reaches the attack, so this component
 * depends on no attack type.
 */
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string_view>

namespace vexium {

// Tells Bobby's attack that the hero touched it.
class BobbyPhysicsInteractionProvider : public engine::Component {
public:
    static constexpr std::string_view PlayerTag = "Player";

    // Connecting again replaces the earlier callback, and an empty one turns the report off.
    void ConnectBobbyAttackCallback(std::function<void()> callback) {
        attackControlPlayerInteractedCallback_ = std::move(callback);
    }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    std::function<void()> attackControlPlayerInteractedCallback_;
};

} // namespace vexium
