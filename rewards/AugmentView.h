#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"

namespace vexium {

// The picture of one augment (or of the Heal option, None) in the run's panels. It remembers which
// augment it shows; its icon and rarity frame join with the augment cards.
class AugmentView : public engine::Component {
public:
    void Render(vexium::AugmentType augmentType) { augmentType_ = augmentType; }

    vexium::AugmentType AugmentType() const { return augmentType_; }

private:
    vexium::AugmentType augmentType_ = vexium::AugmentType::None;
};

} // namespace vexium
