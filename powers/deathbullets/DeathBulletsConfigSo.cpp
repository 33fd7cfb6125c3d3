/*
 * Turns the augment's data file into a config object, holding each number to a range as it is
 * read. Load falls back to a default object, which has a spread but no level units, so
 * UpdateAugment then finds nothing to apply.
 */
#include "powers/deathbullets/DeathBulletsConfigSo.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

namespace {

// Far beyond any corpse's spread.
constexpr int kMaxDeathBullets = 360;
constexpr float kMaxDeathBulletsOffset = 10.0f;
constexpr float kMaxDeathBulletsDamageModifier = 100.0f;

} // namespace

DeathBulletsConfigSo DeathBulletsConfigSo::Load(const engine::Resources& assets) {
    return LoadDataFile<DeathBulletsConfigSo>(assets, kAssetPath,
                                              {"DeathBullets augment", "its levels change nothing"})
        .value_or(DeathBulletsConfigSo{});
}

DeathBulletsConfigSo DeathBulletsConfigSo::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    const int bulletsAmount = root["bulletsAmount"].IntIn(1, kMaxDeathBullets);
    // The upper limit depends on the count read just before: 3 bullets allow up to 120 degrees, 12
    // only 30. The count's lower limit of 1 also keeps this division away from zero.
    const float minAngleDistance =
        root["minAngleDistance"].FloatIn(0.0f, 360.0f / static_cast<float>(bulletsAmount));
    const float bulletSpawnOffset = root["bulletSpawnOffset"].FloatIn(0.0f, kMaxDeathBulletsOffset);
    std::vector<DeathBulletsConfigUnit> units;
    // The units keep the order of the file's array, and the level lookup works on that list.
    for (const engine::JsonValue& entry : root["deathBulletsConfigUnits"].Elements()) {
        units.push_back({entry["procChance"].FloatIn(0.0f, 1.0f),
                         entry["damageModifier"].FloatIn(0.0f, kMaxDeathBulletsDamageModifier)});
    }
    return DeathBulletsConfigSo(bulletsAmount, minAngleDistance, bulletSpawnOffset, std::move(units));
}

} // namespace vexium
