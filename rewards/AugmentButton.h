#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "rewards/AugmentView.h"

namespace vexium {

// One offer of the level-up screen: the offered augment's picture, as a button.
class AugmentButton : public engine::Component {
public:
    void Populate(AugmentType type);
    void Select();
    void Deselect();

    AugmentType OfferedAugmentType() const { return augmentType_; }
    engine::Button* AttachedButton() const { return button_.Get(); }

    // Template set-up.
    void SetParts(AugmentView& augmentView, engine::Button& button) {
        augmentView_ = augmentView;
        button_ = button;
    }

private:
    engine::Ref<AugmentView> augmentView_;
    engine::Ref<engine::Button> button_;
    AugmentType augmentType_ = AugmentType::None;
};

} // namespace vexium
