#include "flow/playback/AudioDeviceSettings.h"

#include "data/hub/DataController.h"
#include "data/hub/DevicePreferenceKeys.h"

#include <string_view>

namespace vexium {

namespace {

bool ReadStoredFlag(engine::World& world, std::string_view key) {
    return world.Prefs().GetInt(key, 1) == 1;
}

} // namespace

bool AudioDeviceSettings::MusicStatus(engine::World& world) {
    if (const DataController* hub = DataController::I()) {
        return hub->MusicStatus();
    }
    return ReadStoredFlag(world, DevicePreferenceKeys::MusicStatus);
}

bool AudioDeviceSettings::SfxStatus(engine::World& world) {
    if (const DataController* hub = DataController::I()) {
        return hub->SfxStatus();
    }
    return ReadStoredFlag(world, DevicePreferenceKeys::SfxStatus);
}

} // namespace vexium
