#include "hero/HeroStatsSO.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

#include <optional>
#include <string>

namespace vexium {

namespace {

// World units per second, health points, seconds: far above any hero of the game.
constexpr float kMaxSpeed = 100.0f;
constexpr int kMaxHealth = 10000000;
constexpr float kMaxSeconds = 600.0f;

} // namespace

HeroStatsSO HeroStatsSO::Load(const engine::Resources& assets) {
    return LoadDataFile<HeroStatsSO>(assets, kAssetPath, "Hero stats").value_or(HeroStatsSO());
}

HeroStatsSO HeroStatsSO::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    // A hero without health or speed cannot play; the bounds lie far above any hero of the game.
    const float minMoveSpeed = root["minMoveSpeed"].FloatIn(0.01f, kMaxSpeed);
    const float maxMoveSpeed = root["maxMoveSpeed"].FloatIn(minMoveSpeed, kMaxSpeed);
    HeroStatsSO stats(root["moveSpeed"].FloatIn(minMoveSpeed, maxMoveSpeed), maxMoveSpeed, minMoveSpeed,
                      root["maxHP"].IntIn(1, kMaxHealth), root["regenAmount"].IntIn(0, kMaxHealth),
                      root["regenRate"].FloatIn(0.01f, kMaxSeconds),
                      root["dodgeChance"].FloatIn(0.0f, 100.0f), root["armor"].IntIn(0, 100));
    if (const std::optional<engine::JsonValue> time = root.Find("afterReviveSpeedUpdateTime")) {
        stats.afterReviveSpeedUpdateTime_ = time->FloatIn(0.0f, kMaxSeconds);
    }
    if (const std::optional<engine::JsonValue> modifier = root.Find("afterReviveSpeedModifier")) {
        stats.afterReviveSpeedModifier_ = modifier->FloatIn(0.01f, 100.0f);
    }
    return stats;
}

} // namespace vexium
