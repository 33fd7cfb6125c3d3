#include "core/utilities/TierColor.h"

#include "core/utilities/ArgumentException.h"

namespace vexium {

std::string TierColor::GetTierColor(ItemTier type) {
    switch (type) {
    case ItemTier::Common:
        return "#B2CBCF";
    case ItemTier::Rare:
        return "#7DE202";
    case ItemTier::Epic:
        return "#CB35EB";
    case ItemTier::Legendary:
        return "#FBDB0A";
    }
    const auto value = static_cast<long long>(type);
    throw ArgumentOutOfRangeException("type", value, "Tier " + std::to_string(value) + " has no colour.");
}

} // namespace vexium
