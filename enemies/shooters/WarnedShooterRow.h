#pragma once

#include "core/utilities/EnumExtensions.h"

#include <string>

namespace engine {
class JsonValue;
}

namespace vexium {

// The shoot channel a shooter raises, which picks the projectile pool its shot comes from.
enum class ShotChannel {
    Arty,
    Craig,
    Jellybean,
    Policeman,
};

template <> struct EnumNames<ShotChannel> {
    static constexpr EnumNameEntry<ShotChannel> entries[] = {
        {ShotChannel::Arty, "Arty"},
        {ShotChannel::Craig, "Craig"},
        {ShotChannel::Jellybean, "Jellybean"},
        {ShotChannel::Policeman, "Policeman"},
    };
};

// Where the time before a shooter's warning comes from.
enum class ShooterPauseSource {
    // A fixed pause.
    Fixed,
    // The kind's own time from one shot to the next, less the warning.
    OwnRate,
    // The period its shots' tuning holds (the jellybean's), less the warning.
    ShotsTuning,
};

// One row of the warn-aim-fire family: how long it waits, how long it warns, whether it stops and
// turns its shot, which channel or defined projectile it fires, and where its animation's trigger and the
// warning's hiding fall round the shot.
struct WarnedShooterRow {
    ShooterPauseSource pauseSource = ShooterPauseSource::Fixed;
    // Seconds before the warning, for a fixed pause.
    float pauseSeconds = 0.0f;
    float warningSeconds = 0.0f;
    // Holds still for the shot: its walk stops and its body's speed is zeroed as it fires.
    bool stopsToShoot = false;
    // The shot is turned to face the hero; without it the shot spins by itself.
    bool rotatesShot = true;
    ShotChannel channel = ShotChannel::Arty;
    // A projectile kind its file defines, fired on the defined kinds' channel in place of `channel`;
    // none when empty.
    std::string projectile;
    // The animator trigger set with each shot; none when empty.
    std::string trigger;
    bool triggerBeforeShot = false;
    // The warning goes after the shot is raised rather than as its first step.
    bool hidesWarningLast = false;

    // Throws with the field and the reason on a missing or unsound value.
    static WarnedShooterRow FromJson(const engine::JsonValue& json);
    // The seconds before the warning, from the kind's own rate or its shots' period where the row
    // takes it from them; a period shorter than the warning leaves no pause.
    float PauseSeconds(float ownRate, float shotsPeriod) const;
};

} // namespace vexium
