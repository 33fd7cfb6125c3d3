/*
 * Gives a coin its value and pays it out. A set value lasts until the coin is collected or
 * disabled, whichever comes first; Collect reads it, applies the perk and sends the same whole
 * amount to the coin channel, the loot event and the floating text.
 */
#include "rewards/CoinDroppable.h"

#include "core/events/PubSubService.h"
#include "core/types/WorldTextType.h"
#include "data/evolve/EvolveDataController.h"
#include "flow/playback/AudioManager.h"
#include "hero/AddLootRewardEvent.h"

#include <string>

namespace vexium {

namespace {

constexpr float kOwnHopDx = -0.75f;
constexpr float kOwnHopDy = -0.5f;
constexpr float kOwnHopPower = 1.2f;
constexpr float kOwnHopSeconds = 0.5f;

} // namespace

void CoinDroppable::SetCoinsAmount(int amount) {
    overrideValue_ = amount;
    isValueOverride_ = true;
    const engine::Vector3 at = GetTransform().Position();
    // The landing point is relative to where the coin is now: from (2, 3) it hops to (1.25, 2.5).
    Jump(engine::Vector3{at.x + kOwnHopDx, at.y + kOwnHopDy, at.z}, kOwnHopPower, 1, kOwnHopSeconds);
}

void CoinDroppable::ResetValue() {
    isValueOverride_ = false;
    overrideValue_ = 0;
}

bool CoinDroppable::Collect(bool /*manuallyCollected*/) {
    const EvolveDataController* const evolve = EvolveDataController::I();
    const int perk =
        evolve != nullptr ? evolve->GetAdvancedPerkMultiplier(TreePerksAdvanced::CoinsFromEnemies) : 0;
    float value = static_cast<float>(GetAmount());
    // The perk is a percentage added on top, and the later cast to int drops the fraction: 15
    // coins with a perk of 10 make 16.5, paid as 16.
    if (perk > 0) {
        value += static_cast<float>(perk) / 100.0f * value;
    }
    if (AudioManager* const audio = AudioManager::I()) {
        audio->CollectCoinsFX();
    }
    const int amount = static_cast<int>(value);
    if (gainCoinsEvent_) {
        gainCoinsEvent_->RaisedEvent(amount);
    }
    PubSubService::Publish(AddLootRewardEvent(LootRewardType::Gold, static_cast<float>(amount)));
    if (eventWorldText_) {
        const engine::Vector3 at = GetTransform().Position();
        eventWorldText_->RaiseEvent(EventWorldTextConfig{engine::Vector2{at.x, at.y}, WorldTextType::Coin,
                                                         "+" + std::to_string(amount)});
    }
    // The reset has to follow GetAmount, or a set value would be paid as the default.
    ResetValue();
    RaiseOnRelease(*this);
    return true;
}

void CoinDroppable::OnDisable() {
    ResetValue();
    LootDroppable::OnDisable();
}

} // namespace vexium
