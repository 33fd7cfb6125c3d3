#pragma once

#include "engine/core/World.h"

namespace vexium {

// The device settings the sound follows, as the player-data hub holds them. Without a hub in use
// they are read from the preference store the hub loads them from (a missing key counts as on).
class AudioDeviceSettings {
public:
    AudioDeviceSettings() = delete;

    static bool MusicStatus(engine::World& world);
    static bool SfxStatus(engine::World& world);
};

} // namespace vexium
