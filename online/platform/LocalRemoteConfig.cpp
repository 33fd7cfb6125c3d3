/*
 * Plays both sides of a settings fetch: FetchConfigs records the request, Answer waits, copies the
 * server table on success and raises FetchCompleted.
 */
#include "online/platform/LocalRemoteConfig.h"

#include <utility>

namespace vexium {

LocalRemoteConfig::Server& LocalRemoteConfig::CurrentServer() {
    return GameInstance::Current().Part<Server>();
}

void LocalRemoteConfig::SetEnvironmentID(std::string_view environmentId) {
    CurrentServer().environmentId = std::string(environmentId);
}

void LocalRemoteConfig::FetchConfigs(UserAttributes /*user*/, AppAttributes app) {
    Server& server = CurrentServer();
    ++server.fetches;
    server.lastApp = std::move(app);
    StartRoutine(Answer());
}

engine::Routine LocalRemoteConfig::Answer() {
    const double seconds = CurrentServer().answerSeconds;
    if (seconds > 0.0) {
        co_await engine::WaitForSecondsRealtime(seconds);
    } else {
        co_await engine::NextFrame();
    }
    // The answer and values are read after the wait, so changes made to the table meanwhile are
    // delivered.
    const Server& server = CurrentServer();
    if (server.answer == ConfigRequestStatus::Success) {
        // The whole map is replaced before the event, so handlers read the new values, and a key
        // gone from the server falls back to the caller's default.
        cached_ = server.values;
    }
    FetchCompleted.Invoke(server.answer);
}

std::string LocalRemoteConfig::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = cached_.find(key);
    return found != cached_.end() ? found->second : std::string(defaultValue);
}

std::string LocalRemoteConfig::GetJson(std::string_view key, std::string_view defaultValue) const {
    return GetString(key, defaultValue);
}

} // namespace vexium
