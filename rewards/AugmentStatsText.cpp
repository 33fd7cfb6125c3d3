#include "rewards/AugmentStatsText.h"

#include "data/augments/AugmentsDataController.h"
#include "rewards/ShopCardItem.h"

#include <string>

namespace vexium {

void AugmentStatsText::Populate(AugmentType augmentType) {
    std::string name = kHealName;
    std::string description = kHealDescription;
    engine::Color color = engine::Color::White();
    if (augmentType != AugmentType::None) {
        const AugmentsDataController* const augments = AugmentsDataController::I();
        const AugmentVariant variant =
            augments != nullptr ? augments->GetAugmentByType(augmentType) : AugmentVariant{};
        name = variant.Name;
        description = variant.Description;
        color = ShopCardItem::GetColor(variant.Tier);
    }
    if (engine::Text* const text = augmentName_.Get()) {
        text->SetText(name);
        text->SetColor(color);
    }
    if (engine::Text* const text = augmentDescription_.Get()) {
        text->SetText(description);
    }
}

} // namespace vexium
