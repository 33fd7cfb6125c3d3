/*
 * Reads the Bazooka's section of the enemy data over a copy of the ordinary enemy stats. Three
 * small helpers pair each optional field with its built-in value and its allowed range. The unique
 * attacks are read last, and their container also settles the boss type.
 */
#include "enemies/bosses/BazookaStatsSo.h"

#include "engine/persist/JsonValue.h"

#include <memory>
#include <optional>

namespace vexium {

namespace {

// A charge ends after some walls, and hurts by some amount: bounds far above the game's.
constexpr int kMaxWallTouches = 100;
constexpr float kMaxDamage = 1000000.0f;

} // namespace

BazookaStatsSo BazookaStatsSo::FromJson(const nlohmann::json& json, const EnemyStatsSO& stats) {
    const engine::JsonValue root(json);
    BazookaStatsSo bazooka;
    // The cast limits the assignment to the EnemyStatsSO part, so the charge fields keep their
    // built-in values and can serve as fallbacks below.
    static_cast<EnemyStatsSO&>(bazooka) = stats;
    bazooka.bossType = BossType::BazookaBoss;
    const auto positive = [&root](const char* key, float fallback) {
        const float value = root.FloatOr(key, fallback);
        // Written as a negated comparison so that NaN fails as well: NaN > 0 is false, just as it
        // is for 0 and for negative numbers.
        if (!(value > 0.0f)) {
            root[key].Fail("must be above 0");
        }
        return value;
    };
    bazooka.chargePreparationTime = positive("chargePreparationTime", bazooka.chargePreparationTime);
    bazooka.chargePreparationEulerSpeed =
        positive("chargePreparationEulerSpeed", bazooka.chargePreparationEulerSpeed);
    bazooka.chargeMovementSpeed = positive("chargeMovementSpeed", bazooka.chargeMovementSpeed);
    // A missing key returns the fallback without a range test; a present one is read against 0 to
    // most. Zero is in the range here, unlike in positive, so a charge may be set to do no damage.
    const auto within = [&root](const char* key, float fallback, float most) {
        const std::optional<engine::JsonValue> field = root.Find(key);
        return field ? field->FloatIn(0.0f, most) : fallback;
    };
    // The lower bound is 1 because these counts say how many wall touches end a charge.
    const auto count = [&root](const char* key, int fallback) {
        const std::optional<engine::JsonValue> field = root.Find(key);
        return field ? field->IntIn(1, kMaxWallTouches) : fallback;
    };
    bazooka.chargeAttackDamage = within("chargeAttackDamage", bazooka.chargeAttackDamage, kMaxDamage);
    bazooka.fastChargeAttackDamage =
        within("fastChargeAttackDamage", bazooka.fastChargeAttackDamage, kMaxDamage);
    bazooka.chargeWallsTouchCount = count("chargeWallsTouchCount", bazooka.chargeWallsTouchCount);
    bazooka.fastChargeWallsTouchCount = count("fastChargeWallsTouchCount", bazooka.fastChargeWallsTouchCount);
    bazooka.chargeMaxDuration = positive("chargeMaxDuration", bazooka.chargeMaxDuration);
    bazooka.attackCheckDelay = positive("attackCheckDelay", bazooka.attackCheckDelay);
    bazooka.attacksCheckDelay = positive("attacksCheckDelay", bazooka.attacksCheckDelay);
    // The shake is replaced as a whole or not at all. The three values are matched by position, so
    // their order must stay duration, amplitude, frequency; swapped floats would still compile.
    if (const std::optional<engine::JsonValue> shake = root.Find("cameraShake")) {
        bazooka.cameraShakeConfig = {(*shake)["duration"].FloatIn(0.0f, 60.0f),
                                     (*shake)["amplitude"].FloatIn(0.0f, 100.0f),
                                     (*shake)["frequency"].FloatIn(0.0f, 1000.0f)};
    }
    // at() throws when the key is missing, which is what makes the attacks required while the
    // fields above are optional.
    const UniqueAttacksContainerSo attacks = UniqueAttacksContainerSo::FromJson(json.at("uniqueAttacks"));
    // The container's type replaces the BazookaBoss set at the start.
    bazooka.bossType = attacks.AttachedBossType();
    // Held through a shared pointer to const, so copies of these stats share one container that
    // they cannot change.
    bazooka.uniqueAttacksContainer = std::make_shared<const UniqueAttacksContainerSo>(attacks);
    return bazooka;
}

} // namespace vexium
