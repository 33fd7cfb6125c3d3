#pragma once

#include <string>

namespace engine {

// One start of a clip, as the audio system's history keeps it.
struct AudioPlayEvent {
    std::string clip;
    // The name of the scene object of the source that played it.
    std::string source;
    // The source's volume, times the scale for a one-shot (the listener volume is not included).
    float volume = 1.0f;
    bool oneShot = false;
    bool loop = false;
    bool muted = false;
    // Real time (seconds since start) it started at.
    double time = 0.0;

    bool operator==(const AudioPlayEvent&) const = default;
};

} // namespace engine
