#include "online/GooglePlayAuth.h"

#include "core/utilities/StartupLog.h"
#include "engine/core/World.h"
#include "online/platform/LocalGameServicesAccount.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace vexium {

void GooglePlayAuth::Initialize(engine::World& world) {
    const LocalGameServicesAccount::SignInAnswer answer =
        LocalGameServicesAccount::Current().Authenticate(world);
    StartupLog::Write(world, answer.success ? std::string("GPGS: Signed in")
                                            : "GPGS: Sign-in failed: " + answer.message);
}

engine::Task<CloudCredential> GooglePlayAuth::GetCredential(engine::World& world) {
    LocalGameServicesAccount& account = LocalGameServicesAccount::Current();
    StartupLog::Write(world,
                      std::string("GPGS: Authenticated ") + (account.IsAuthenticated() ? "True" : "False"));
    std::optional<std::string> code = account.RequestServerAuthCode();
    if (!code) {
        throw std::runtime_error("the game-services account gave no server auth code");
    }
    StartupLog::Write(world, "GPGS: Credential obtained");
    co_return CloudCredential{std::move(*code)};
}

} // namespace vexium
