#pragma once

#include "core/services/GameInstance.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class DataFolder;
}

namespace vexium {

// The local stand-in for the crash-report service: the user, the custom keys and the recent log
// lines of this session, written whole to "crash-reports.log" in the player's data folder after each
// change. The user is kept as a fingerprint only.
class CrashReportLog {
public:
    static constexpr std::string_view kFileName = "crash-reports.log";
    static constexpr std::size_t kMaxLines = 200;

    static CrashReportLog& Current() { return GameInstance::Current().Part<CrashReportLog>(); }

    void SetUserId(const engine::DataFolder& folder, std::string_view userId);
    void SetCustomKey(const engine::DataFolder& folder, const std::string& key, const std::string& value);
    void Log(const engine::DataFolder& folder, std::string_view message);
    // A caught error, kept as a log line marked non-fatal.
    void RecordNonFatal(const engine::DataFolder& folder, std::string_view message);

    const std::string& UserFingerprint() const { return user_; }
    const std::map<std::string, std::string>& CustomKeys() const { return keys_; }
    const std::deque<std::string>& Lines() const { return lines_; }

private:
    void Flush(const engine::DataFolder& folder) const;

    std::string user_;
    std::map<std::string, std::string> keys_;
    std::deque<std::string> lines_;
};

} // namespace vexium
