#pragma once

#include "engine/persist/DataFolder.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

// Where the analytics events go. No analytics service is linked into this build, so every event is
// written, one line each, to a file of the data folder that the composition opens, and to the engine
// log at debug level. A line reads "{service} {event name}" followed by " {key}={value}" for each
// parameter, in the order sent. Until a folder is opened the events reach the log alone.
class AnalyticsSink {
public:
    AnalyticsSink() = delete;

    static constexpr std::string_view kFileName = "Analytics.log";
    // The services' names as the lines carry them.
    static constexpr std::string_view kEvents = "events";
    static constexpr std::string_view kAttribution = "attribution";
    static constexpr std::string_view kProductAnalytics = "product";

    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // The events of the current game instance go to `folder` from now on.
    static void Open(const engine::DataFolder& folder);
    static void Send(std::string_view service, std::string_view name, const Parameters& parameters = {});

private:
    struct Target {
        std::optional<engine::DataFolder> folder;
    };
    static Target& Current();
};

} // namespace vexium
