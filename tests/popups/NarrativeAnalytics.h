#pragma once

// The intro story's analytics steps, as the analytics sink wrote them to the data folder.

#include "engine/core/World.h"
#include "online/platform/AnalyticsSink.h"

#include <fstream>
#include <string>
#include <vector>

namespace vexium::narrative_test {

// "tutorial_narrative_step_1" and the like, in the order they were sent.
inline std::vector<std::string> NarrativeEvents(engine::World& world) {
    static const std::string kEvent = "tutorial_narrative_step_";
    std::vector<std::string> events;
    std::ifstream in(world.Data().Root() / AnalyticsSink::kFileName);
    for (std::string line; std::getline(in, line);) {
        if (const std::size_t at = line.find(kEvent); at != std::string::npos) {
            events.push_back(line.substr(at, kEvent.size() + 1));
        }
    }
    return events;
}

} // namespace vexium::narrative_test
