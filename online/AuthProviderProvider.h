#pragma once

#include "online/AuthProviderBase.h"

#include <memory>

namespace vexium {

// The sign-in provider in use in the current game instance.
class AuthProviderProvider {
public:
    AuthProviderProvider() = delete;

    // Makes the game-services provider the one in use and initialises it.
    static void InitializeProvider(engine::World& world);
    // The provider in use, or nullptr before InitializeProvider.
    static AuthProviderBase* GetProvider();

private:
    struct State {
        std::unique_ptr<AuthProviderBase> provider;
    };
    static State& Current();
};

} // namespace vexium
