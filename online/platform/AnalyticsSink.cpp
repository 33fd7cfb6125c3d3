/*
 * Formats each analytics event as one line, logs it, and appends it to a file when a folder has
 * been opened. The folder belongs to the current game instance, so a new instance needs its own
 * Open before its events reach a file.
 */
#include "online/platform/AnalyticsSink.h"

#include "core/services/GameInstance.h"
#include "engine/platform/Log.h"

#include <fstream>

namespace vexium {

AnalyticsSink::Target& AnalyticsSink::Current() {
    return GameInstance::Current().Part<Target>();
}

void AnalyticsSink::Open(const engine::DataFolder& folder) {
    Current().folder = folder;
}

void AnalyticsSink::Send(std::string_view service, std::string_view name, const Parameters& parameters) {
    // Service "attribution", event "currency_code" and the pair code/USD give "attribution
    // currency_code code=USD".
    std::string line = std::string(service) + " " + std::string(name);
    for (const auto& [key, value] : parameters) {
        line += " " + key + "=" + value;
    }
    engine::Log::Debug("Analytics: " + line);
    const std::optional<engine::DataFolder>& folder = Current().folder;
    if (!folder || !folder->EnsureRoot()) {
        return;
    }
    const std::optional<std::filesystem::path> path = folder->PathOf(kFileName);
    if (!path) {
        return;
    }
    // Reports are fire-and-forget: a file that cannot be written loses the line and nothing else.
    std::ofstream out(*path, std::ios::app);
    out << line << '\n';
}

} // namespace vexium
