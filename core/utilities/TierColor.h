#pragma once

#include "core/types/ItemTier.h"
#include "engine/core/Component.h"

#include <string>

namespace vexium {

// The rich-text colour of each item tier. The component has no behaviour of its own; only the
// static operation is used.
class TierColor : public engine::Component {
public:
    // "#B2CBCF" Common, "#7DE202" Rare, "#CB35EB" Epic, "#FBDB0A" Legendary. Any other value throws
    // ArgumentOutOfRangeException naming the parameter "type" and carrying the value.
    static std::string GetTierColor(ItemTier type);
};

} // namespace vexium
