#pragma once

#include "online/AuthProviderBase.h"

namespace vexium {

// The provider for the device's game-services account.
class GooglePlayAuth final : public AuthProviderBase {
public:
    // Asks the account to sign in; the answer is only logged.
    void Initialize(engine::World& world) override;
    engine::Task<CloudCredential> GetCredential(engine::World& world) override;
};

} // namespace vexium
