/*
 * Imitates an account that signs in, issues codes and accepts each code once; open codes live in a
 * set until they are redeemed.
 */
#include "online/platform/LocalGameServicesAccount.h"

#include "engine/core/World.h"
#include "online/platform/NetworkConnectionHelper.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace vexium {

LocalGameServicesAccount::SignInAnswer LocalGameServicesAccount::Authenticate(engine::World& world) {
    if (!NetworkConnectionHelper::HasNetworkConnection(world.Net())) {
        // A failed attempt also ends an earlier sign-in, but leaves codes already issued open.
        authenticated_ = false;
        return {false, "no network connection"};
    }
    if (refuseSignIn || profileName.empty()) {
        authenticated_ = false;
        return {false, "the account refused the sign-in"};
    }
    authenticated_ = true;
    return {true, "signed in"};
}

std::optional<std::string> LocalGameServicesAccount::RequestServerAuthCode() {
    if (!authenticated_) {
        return std::nullopt;
    }
    // The counter keeps codes distinct for one profile: "code-1-..." is followed by "code-2-...".
    ++issuedCodes_;
    std::string code = "code-" + std::to_string(issuedCodes_) + "-" + UserIdOf(profileName);
    openCodes_.insert(code);
    return code;
}

bool LocalGameServicesAccount::RedeemServerAuthCode(const std::string& code) {
    // Erasing checks and spends the code in one step.
    return openCodes_.erase(code) == 1;
}

std::string LocalGameServicesAccount::UserIdOf(const std::string& profile) {
    // FNV-1a, 64 bits: stable across runs and builds, unlike std::hash.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : profile) {
        // Without the cast, a signed char above 127 would sign-extend and change the hash between
        // platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // "u", 16 zero-padded digits and the terminator need 18 of the 24 characters.
    std::array<char, 24> text{};
    std::snprintf(text.data(), text.size(), "u%016llx", static_cast<unsigned long long>(hash));
    return text.data();
}

} // namespace vexium
