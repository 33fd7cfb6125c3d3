#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace vexium::store_purchase {

// What every button of the store and its boxes does first.
void PlayClick();
// The short "Not enough " toast of a gem or coin purchase the player cannot pay.
void ShowNotEnough(std::string_view resource);
// A purchase paid by a rewarded ad: the ad, or with no internet the toast that says so.
bool HasInternetOrSay();
// The price drawn red while the player has less than it asks.
void TintPrice(const engine::Ref<engine::Text>& price, long long amount, long long asked);

} // namespace vexium::store_purchase
