#pragma once

#include "core/services/InstantService.h"
#include "data/auth/LastAuthProviderSavable.h"

#include <string>

namespace vexium {

// Remembers across launches who was last signed in to the cloud services and whether the player has
// ever started a run. Its file, "AuthDataController.dat", carries no provider word: the online and
// the offline file sets share it.
class AuthSaveLoadService : public InstantService {
public:
    static constexpr std::string_view kAuthSavePath = "AuthDataController.dat";

    // The first call loads the file (writing defaults when there is none); later calls do nothing.
    void InitializeService() override;

    const std::string& GetUserName() const { return lastAuthProviderSavable_.UserName(); }
    const std::string& GetUserId() const { return lastAuthProviderSavable_.UserID(); }
    bool GetIsFirstTimePlay() const { return lastAuthProviderSavable_.IsFirstTimePlay(); }

    // Stores a newly signed-in cloud user and saves. The start-up log line it writes ("### {id} :
    // {name stored until now} - {clock}") names the user only by fingerprints, never by the id or
    // name themselves.
    void SetUserCredentials(const std::string& playerId, const std::string& playerName);
    void SubmitFirstTimePlay(bool status);
    void SaveAuthData();

private:
    void InitializeAuthInformation();

    LastAuthProviderSavable lastAuthProviderSavable_;
    std::string authSavePath_;
    bool initialized_ = false;
};

} // namespace vexium
