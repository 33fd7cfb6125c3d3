/*
 * Builds the enemy group from a JSON object by starting with the class defaults and overwriting
 * only the fields that are present, each checked against its own limits as it is read. The near
 * range goes in before the far one, because the far range is checked against it.
 */
#include "hud/tutorial/PhaseOneStageTwoConfigSo.h"

#include "core/utilities/JsonEnumField.h"
#include <optional>
#include <string>

namespace vexium {

namespace {

// More would fill the screen before the player has fired a shot.
constexpr int kMaxTutorialEnemies = 50;

} // namespace

PhaseOneStageTwoConfigSo PhaseOneStageTwoConfigSo::FromJson(const engine::JsonValue& root) {
    PhaseOneStageTwoConfigSo config;
    if (const std::optional<engine::JsonValue> kind = root.Find("enemyTypeToSpawn")) {
        config.enemyTypeToSpawn_ = JsonEnumField<EnemyType>(*kind);
    }
    if (const std::optional<engine::JsonValue> amount = root.Find("spawnAmount")) {
        config.spawnAmount_ = amount->IntIn(0, kMaxTutorialEnemies);
    }
    if (const std::optional<engine::JsonValue> nearest = root.Find("minHeroRange")) {
        config.minHeroRange_ = nearest->FloatAtLeast(0.0f);
    }
    if (const std::optional<engine::JsonValue> farthest = root.Find("maxHeroRange")) {
        // With a near end of 3 and no far end given, the default 2 falls short of it, so the near
        // end is the field reported.
        config.maxHeroRange_ = farthest->FloatAtLeast(config.minHeroRange_);
    } else if (config.maxHeroRange_ < config.minHeroRange_) {
        root["minHeroRange"].Fail("is farther than the default far end " +
                                  std::to_string(config.maxHeroRange_));
    }
    return config;
}

} // namespace vexium
