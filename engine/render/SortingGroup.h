#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {

// Draws the renderers of its object and its children as one unit at this order, so the parts of
// a figure stay together above or below other figures; inside the group their own orders apply.
// The drawing looks it up with GetComponentInParent.
class SortingGroup : public Component {
public:
    SortingGroup() = default;
    explicit SortingGroup(int sortingOrder) : sortingOrder_(sortingOrder) {}

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

private:
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
};

} // namespace engine
