#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace vexium {

// One card of the augment-unlock popup: the tier's frame, the augment's icon and its name.
class UnlockAugmentItem : public engine::Component {
public:
    void Enable(const std::string& aHolder, const std::string& aSprite, const std::string& aName);

    // Scene set-up, from the card's template.
    void SetParts(engine::Image& augmentHolder, engine::Image& augmentImage, engine::Text& augmentName) {
        augmentHolder_ = augmentHolder;
        augmentImage_ = augmentImage;
        augmentName_ = augmentName;
    }

private:
    engine::Ref<engine::Image> augmentHolder_;
    engine::Ref<engine::Image> augmentImage_;
    engine::Ref<engine::Text> augmentName_;
};

} // namespace vexium
