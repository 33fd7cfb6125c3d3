#pragma once

#include "core/events/MulticastEvent.h"
#include "core/services/SingletonComponent.h"
#include "engine/core/Routine.h"

#include <map>
#include <string>
#include <string_view>

namespace vexium {

// How a fetch of the remote configuration ended.
enum class ConfigRequestStatus {
    Success,
    Failed,
};

// What the game tells the remote configuration about the application with each fetch.
struct AppAttributes {
    std::string version;
};
// What it tells about the player: nothing.
struct UserAttributes {};

// The remote configuration the settings are fetched from. This build contacts no service: the
// "server" is a table of values held in the game instance, empty unless a test fills it, so a fetch
// succeeds with nothing new and the built-in settings stay in force. A fetch is answered on a later
// frame, and a successful one replaces the values held from earlier fetches.
class LocalRemoteConfig : public SingletonComponent<LocalRemoteConfig> {
public:
    // What the stand-in server holds and how it answers, in the current game instance.
    struct Server {
        std::map<std::string, std::string, std::less<>> values;
        ConfigRequestStatus answer = ConfigRequestStatus::Success;
        // Seconds of real time from a fetch to its answer; 0 answers on the next frame.
        double answerSeconds = 0.0;
        // What the fetches sent.
        int fetches = 0;
        std::string environmentId;
        AppAttributes lastApp;
    };
    static Server& CurrentServer();

    void SetEnvironmentID(std::string_view environmentId);
    void FetchConfigs(UserAttributes user, AppAttributes app);
    // Raised with each fetch's answer.
    MulticastEvent<ConfigRequestStatus> FetchCompleted;

    // A value held from the last successful fetch, or the default.
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    // A JSON value held from the last successful fetch, as its text, or the default text.
    std::string GetJson(std::string_view key, std::string_view defaultValue) const;

protected:
    LocalRemoteConfig& GetCurrentInstance() override { return *this; }

private:
    engine::Routine Answer();

    std::map<std::string, std::string, std::less<>> cached_;
};

} // namespace vexium
