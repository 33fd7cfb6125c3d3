#include "enemies/bosses/BazookaStatsSo.h"

#include "engine/persist/JsonValue.h"

#include <memory>
#include <optional>

namespace vexium {

BazookaStatsSo BazookaStatsSo::FromJson(const nlohmann::json& json, const EnemyStatsSO& stats) {
    const engine::JsonValue root(json);
    BazookaStatsSo bazooka;
    static_cast<EnemyStatsSO&>(bazooka) = stats;
    bazooka.bossType = BossType::BazookaBoss;
    const auto positive = [&root](const char* key, float fallback) {
        const float value = root.FloatOr(key, fallback);
        if (!(value > 0.0f)) {
            root[key].Fail("must be above 0");
        }
        return value;
    };
    bazooka.chargePreparationTime = positive("chargePreparationTime", bazooka.chargePreparationTime);
    bazooka.chargePreparationEulerSpeed =
        positive("chargePreparationEulerSpeed", bazooka.chargePreparationEulerSpeed);
    bazooka.chargeMovementSpeed = positive("chargeMovementSpeed", bazooka.chargeMovementSpeed);
    bazooka.chargeAttackDamage = root.FloatOr("chargeAttackDamage", bazooka.chargeAttackDamage);
    bazooka.fastChargeAttackDamage = root.FloatOr("fastChargeAttackDamage", bazooka.fastChargeAttackDamage);
    bazooka.chargeWallsTouchCount = root.IntOr("chargeWallsTouchCount", bazooka.chargeWallsTouchCount);
    bazooka.fastChargeWallsTouchCount =
        root.IntOr("fastChargeWallsTouchCount", bazooka.fastChargeWallsTouchCount);
    bazooka.chargeMaxDuration = positive("chargeMaxDuration", bazooka.chargeMaxDuration);
    bazooka.attackCheckDelay = positive("attackCheckDelay", bazooka.attackCheckDelay);
    bazooka.attacksCheckDelay = positive("attacksCheckDelay", bazooka.attacksCheckDelay);
    if (const std::optional<engine::JsonValue> shake = root.Find("cameraShake")) {
        bazooka.cameraShakeConfig = {(*shake)["duration"].Float(), (*shake)["amplitude"].Float(),
                                     (*shake)["frequency"].Float()};
    }
    const UniqueAttacksContainerSo attacks = UniqueAttacksContainerSo::FromJson(json.at("uniqueAttacks"));
    bazooka.bossType = attacks.AttachedBossType();
    bazooka.uniqueAttacksContainer = std::make_shared<const UniqueAttacksContainerSo>(attacks);
    return bazooka;
}

} // namespace vexium
