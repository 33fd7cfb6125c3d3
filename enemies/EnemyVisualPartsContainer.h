/*
 * Stores the list of sprite renderers handed over at set-up and lends it out for reading.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

#include <utility>
#include <vector>

namespace vexium {

// The enemy's sprites, which the status-effect looks recolour.
class EnemyVisualPartsContainer : public engine::Component {
public:
    // Template set-up.
    void SetVisualParts(std::vector<engine::Ref<engine::SpriteRenderer>> visualParts) {
        // Replaces the earlier list as a whole.
        visualParts_ = std::move(visualParts);
    }
    // Not a copy: iterators into it end with the next SetVisualParts.
    const std::vector<engine::Ref<engine::SpriteRenderer>>& VisualParts() const { return visualParts_; }

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> visualParts_;
};

} // namespace vexium
