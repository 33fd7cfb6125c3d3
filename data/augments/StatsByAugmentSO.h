#pragma once

#include "core/collections/GenericDictionary.h"
#include "data/augments/AugmentType.h"
#include "data/augments/ShopCardSO.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>

namespace vexium {

// The stat card of each augment that has one.
class StatsByAugmentSO {
public:
    static constexpr std::string_view kAssetPath = "Rewards/StatCards";

    using CardsTable = GenericDictionary<AugmentType, std::shared_ptr<const ShopCardSO>>;

    StatsByAugmentSO() = default;
    explicit StatsByAugmentSO(CardsTable stats) : stats_(std::move(stats)) {}

    // Throws for a missing field or an unknown augment; a stat a card leaves out is 0.
    static StatsByAugmentSO FromJson(const nlohmann::json& json);

    // nullptr for an augment without a card.
    std::shared_ptr<const ShopCardSO> GetShopCard(AugmentType type) const {
        const std::shared_ptr<const ShopCardSO>* const card = stats_.Find(type);
        return card != nullptr ? *card : nullptr;
    }

private:
    CardsTable stats_;
};

} // namespace vexium
