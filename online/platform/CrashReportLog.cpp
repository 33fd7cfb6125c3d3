/*
 * Holds the session's crash context in memory and mirrors it to disk: each change updates its
 * member first, then Flush rebuilds the text from all three members.
 */
#include "online/platform/CrashReportLog.h"

#include "core/utilities/LogFingerprint.h"
#include "engine/persist/DataFolder.h"

namespace vexium {

void CrashReportLog::SetUserId(const engine::DataFolder& folder, std::string_view userId) {
    // The raw id is not kept; later flushes have only the fingerprint to write.
    user_ = LogFingerprint(userId);
    Flush(folder);
}

void CrashReportLog::SetCustomKey(const engine::DataFolder& folder, const std::string& key,
                                  const std::string& value) {
    keys_[key] = value;
    Flush(folder);
}

void CrashReportLog::Log(const engine::DataFolder& folder, std::string_view message) {
    lines_.emplace_back(message);
    // Trimming drops the oldest line first, so with a limit of 200 the 201st line pushes out the
    // first.
    while (lines_.size() > kMaxLines) {
        lines_.pop_front();
    }
    Flush(folder);
}

void CrashReportLog::RecordNonFatal(const engine::DataFolder& folder, std::string_view message) {
    Log(folder, "non-fatal: " + std::string(message));
}

void CrashReportLog::Flush(const engine::DataFolder& folder) const {
    std::string text = "user: " + (user_.empty() ? std::string("<none>") : user_) + "\n";
    for (const auto& [key, value] : keys_) {
        text += "key " + key + ": " + value + "\n";
    }
    for (const std::string& line : lines_) {
        text += line + "\n";
    }
    // A crash report that cannot be written is no reason to stop the game; the data folder logs why.
    folder.WriteAtomicText(kFileName, text);
}

} // namespace vexium
