#include "data/auth/AuthSaveLoadService.h"

#include "core/utilities/LogFingerprint.h"
#include "core/utilities/StartupLog.h"
#include "engine/platform/Log.h"

#include <string>

namespace vexium {

void AuthSaveLoadService::InitializeService() {
    if (initialized_) {
        return;
    }
    authSavePath_ = std::string(kAuthSavePath);
    InitializeAuthInformation();
    initialized_ = true;
}

void AuthSaveLoadService::SetUserCredentials(const std::string& playerId, const std::string& playerName) {
    StartupLog::Write(GetWorld(), LogFingerprint(playerId) + " : " + LogFingerprint(GetUserName()));
    lastAuthProviderSavable_.ChangePlayerCredentials(playerName, playerId);
    SaveAuthData();
}

void AuthSaveLoadService::SubmitFirstTimePlay(bool status) {
    lastAuthProviderSavable_.ChangePlayerPlayFirstTimeStatus(status);
    SaveAuthData();
}

void AuthSaveLoadService::SaveAuthData() {
    lastAuthProviderSavable_.SaveInformation(GetWorld(), authSavePath_);
}

void AuthSaveLoadService::InitializeAuthInformation() {
    if (!lastAuthProviderSavable_.LoadInformation(GetWorld(), authSavePath_)) {
        lastAuthProviderSavable_.CreateInformation(authSavePath_);
        SaveAuthData();
    }
}

} // namespace vexium
