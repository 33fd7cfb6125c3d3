#pragma once

#include "core/services/GameInstance.h"

#include <optional>
#include <set>
#include <string>

namespace engine {
class World;
}

namespace vexium {

// The local stand-in for the device's game-services account: a local profile that signs in while
// the device has a network and is not set to refuse, and hands out one-time server auth codes that
// the cloud sign-in trades for its user. The same profile always gives the same user id.
class LocalGameServicesAccount {
public:
    struct SignInAnswer {
        bool success = false;
        std::string message;
    };

    // The account in the current game instance. Tests set the profile and whether it refuses.
    static LocalGameServicesAccount& Current() {
        return GameInstance::Current().Part<LocalGameServicesAccount>();
    }

    // The local profile's display name; its user id follows from it.
    std::string profileName = "Player";
    // The account answers every sign-in with a refusal.
    bool refuseSignIn = false;

    SignInAnswer Authenticate(engine::World& world);
    bool IsAuthenticated() const { return authenticated_; }

    // A new one-time code for the signed-in account, or nothing when it is not signed in.
    std::optional<std::string> RequestServerAuthCode();
    // True once for a code this account handed out; the code is spent.
    bool RedeemServerAuthCode(const std::string& code);

    // The stable user id of a profile.
    static std::string UserIdOf(const std::string& profile);

private:
    bool authenticated_ = false;
    int issuedCodes_ = 0;
    std::set<std::string> openCodes_;
};

} // namespace vexium
