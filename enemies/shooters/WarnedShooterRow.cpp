/*
 * Reads one shooter row from JSON, rejecting missing or contradictory settings, and later tells
 * how long the shooter waits before its warning. The pause source chosen while parsing decides
 * whether PauseSeconds returns the row's own number or works it out from a period the caller
 * passes in.
 */
#include "enemies/shooters/WarnedShooterRow.h"

#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <algorithm>

namespace vexium {

namespace {

// Far above any shooter of the game.
constexpr float kMaxSeconds = 600.0f;

} // namespace

WarnedShooterRow WarnedShooterRow::FromJson(const engine::JsonValue& json) {
    WarnedShooterRow row;
    const bool fixed = json.Contains("pause");
    const bool ownRate = json.Contains("shootRate");
    const bool shotsTuning = json.BoolOr("periodFromShots", false);
    // Each flag counts as 0 or 1: "pause" with "shootRate" sums to 2 and fails, while
    // "periodFromShots": false counts the same as leaving it out.
    if (static_cast<int>(fixed) + static_cast<int>(ownRate) + static_cast<int>(shotsTuning) != 1) {
        json.Fail("needs exactly one of \"pause\", \"shootRate\" and \"periodFromShots\"");
    }
    if (fixed) {
        row.pauseSeconds = json["pause"].FloatIn(0.0f, kMaxSeconds);
    } else {
        row.pauseSource = ownRate ? ShooterPauseSource::OwnRate : ShooterPauseSource::ShotsTuning;
    }
    row.warningSeconds = json["warning"].FloatIn(0.0f, kMaxSeconds);
    row.stopsToShoot = json["stopsToShoot"].Bool();
    row.rotatesShot = json["rotation"].Bool();
    // Equal answers mean both are present or both are absent, and either way the row is refused.
    if (json.Contains("projectile") == json.Contains("channel")) {
        json.Fail("needs exactly one of \"channel\" and \"projectile\"");
    }
    if (json.Contains("projectile")) {
        row.projectile = json["projectile"].String();
        if (row.projectile.empty()) {
            json["projectile"].Fail("names no projectile kind");
        }
    } else {
        row.channel = JsonEnumField<ShotChannel>(json["channel"]);
    }
    row.trigger = json.StringOr("trigger", "");
    row.triggerBeforeShot = json.BoolOr("triggerBeforeShot", false);
    row.hidesWarningLast = json.BoolOr("hidesWarningLast", false);
    // A shooter that fires without a pause or a warning would fire every frame.
    if (fixed && !(row.pauseSeconds + row.warningSeconds > 0.0f)) {
        json["warning"].Fail("a cycle needs a pause or a warning above 0");
    }
    return row;
}

float WarnedShooterRow::PauseSeconds(float ownRate, float shotsPeriod) const {
    switch (pauseSource) {
    case ShooterPauseSource::Fixed:
        return pauseSeconds;
    case ShooterPauseSource::OwnRate:
        // With an own rate of 2.0 and a warning of 0.5 the pause is 1.5; with 0.3 the difference
        // is -0.2 and the clamp gives 0.
        return std::max(ownRate - warningSeconds, 0.0f);
    case ShooterPauseSource::ShotsTuning:
        return std::max(shotsPeriod - warningSeconds, 0.0f);
    }
    // Every enumerator returns above, so only a value outside the enum gets here.
    return pauseSeconds;
}

} // namespace vexium
