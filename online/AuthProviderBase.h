#pragma once

#include "engine/async/Task.h"

#include <string>

namespace engine {
class World;
}

namespace vexium {

// What the cloud sign-in is given to trade for its user: a one-time code of the game-services
// account. It is a secret: it is never logged.
struct CloudCredential {
    std::string serverAuthCode;
};

// The sign-in provider behind the cloud sign-in.
class AuthProviderBase {
public:
    virtual ~AuthProviderBase() = default;
    virtual void Initialize(engine::World& world) = 0;
    // A fresh credential; an error ends the task with that error.
    virtual engine::Task<CloudCredential> GetCredential(engine::World& world) = 0;
};

} // namespace vexium
