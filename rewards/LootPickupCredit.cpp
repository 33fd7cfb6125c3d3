/*
 * Pays out a collected pickup in separate steps: the sound is skipped without an audio manager and
 * the text without a channel, but the loot event is published either way, so the amount never
 * depends on the feedback.
 */
#include "rewards/LootPickupCredit.h"

#include "core/events/PubSubService.h"
#include "core/types/WorldTextType.h"
#include "flow/playback/AudioManager.h"
#include "hero/AddLootRewardEvent.h"

#include <string>

namespace vexium {

void CreditLootPickup(LootRewardType kind, int amount, engine::Vector3 at, EventWorldText* worldText) {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->CollectCoinsFX();
    }
    PubSubService::Publish(AddLootRewardEvent(kind, static_cast<float>(amount)));
    if (worldText != nullptr) {
        worldText->RaiseEvent(EventWorldTextConfig{engine::Vector2{at.x, at.y}, WorldTextType::Coin,
                                                   "+" + std::to_string(amount)});
    }
}

} // namespace vexium
