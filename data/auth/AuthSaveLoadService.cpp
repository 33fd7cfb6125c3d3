#include "data/auth/AuthSaveLoadService.h"

#include "core/utilities/StartupLog.h"
#include "engine/persist/Crc32.h"
#include "engine/platform/Log.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace vexium {

namespace {

// A short stand-in for a user id or name in log lines: enough to tell two users apart in one log,
// nothing that gives the text back.
std::string Fingerprint(std::string_view text) {
    if (text.empty()) {
        return "<empty>";
    }
    const std::uint32_t crc = engine::Crc32(std::as_bytes(std::span(text.data(), text.size())));
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "#%08x", static_cast<unsigned>(crc));
    return buffer.data();
}

} // namespace

void AuthSaveLoadService::InitializeService() {
    if (initialized_) {
        return;
    }
    authSavePath_ = std::string(kAuthSavePath);
    InitializeAuthInformation();
    initialized_ = true;
}

void AuthSaveLoadService::SetUserCredentials(const std::string& playerId, const std::string& playerName) {
    StartupLog::Write(GetWorld(), Fingerprint(playerId) + " : " + Fingerprint(GetUserName()));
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
