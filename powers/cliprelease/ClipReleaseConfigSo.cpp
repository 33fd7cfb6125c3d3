/*
 * Reads the ring's offset and bullet count, then one chance and damage share per level, checking
 * each number against a range. If the file can't be read, Load returns the class defaults: an
 * offset of 0.3, 15 bullets and no levels.
 */
#include "powers/cliprelease/ClipReleaseConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// Far beyond any ring the game fires.
constexpr int kMaxClipReleaseBullets = 360;
constexpr float kMaxClipReleaseOffset = 10.0f;
// Despite the name the value is a plain factor: 1 means the full base damage, and the limit allows
// a hundred times that.
constexpr float kMaxClipReleaseDamagePercent = 100.0f;

} // namespace

ClipReleaseConfigSo ClipReleaseConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<ClipReleaseConfigSo>(assets, kAssetPath,
                                             {"ClipRelease augment", "its levels change nothing"})
        .value_or(ClipReleaseConfigSo{});
}

ClipReleaseConfigSo ClipReleaseConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    const float offsetRadius = root["offsetRadius"].FloatIn(0.0f, kMaxClipReleaseOffset);
    const int bulletsAmount = root["bulletsAmount"].IntIn(1, kMaxClipReleaseBullets);
    std::vector<ClipReleaseConfigUnit> units;
    // The file's order becomes the order of the units, so moving an entry changes the position it
    // is found at.
    for (const engine::JsonValue& entry : root["clipReleaseConfigUnits"].Elements()) {
        units.push_back({entry["procChance"].FloatIn(0.0f, 1.0f),
                         entry["damagePercent"].FloatIn(0.0f, kMaxClipReleaseDamagePercent)});
    }
    return ClipReleaseConfigSo(offsetRadius, bulletsAmount, std::move(units));
}

} // namespace vexium
