#pragma once

#include "core/events/ListenerToken.h"

#include <string>

namespace vexium_app {

// Counts what the bullet-steering augments did to the hero's bullets in a run started from the
// command line, for the log: hits of bouncing and of piercing bullets, and the piercing bullets
// that bounces released.
class BulletPowersJournal {
public:
    void Listen();
    std::string Summary() const;

private:
    vexium::ListenerToken token_;
    int bounceHits_ = 0;
    int pierceHits_ = 0;
    int piercingReleased_ = 0;
};

} // namespace vexium_app
