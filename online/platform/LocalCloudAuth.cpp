/*
 * Trades a one-time code for a shared user object and announces the change.
 */
#include "online/platform/LocalCloudAuth.h"

#include "online/platform/LocalGameServicesAccount.h"

namespace vexium {

bool LocalCloudAuth::SignInWithServerAuthCode(const std::string& code) {
    LocalGameServicesAccount& account = LocalGameServicesAccount::Current();
    // The refusal is tested first, so a refused attempt does not spend the code.
    if (refuseSignIn || !account.RedeemServerAuthCode(code)) {
        return false;
    }
    const std::string userId = LocalGameServicesAccount::UserIdOf(account.profileName);
    // Signing in again under the same id keeps the object, though StateChanged is still raised.
    if (!currentUser_ || currentUser_->UserId != userId) {
        currentUser_ = std::make_shared<const CloudUser>(CloudUser{userId, account.profileName});
    }
    StateChanged.Invoke();
    return true;
}

void LocalCloudAuth::SignOut() {
    currentUser_.reset();
    StateChanged.Invoke();
}

} // namespace vexium
