#pragma once

#include "data/augments/AugmentVariant.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace vexium {

// One row of the weaponry's info list: an equipped augment's name in its tier's colour and what it
// does.
class WeaponryInfoListItem : public engine::Component {
public:
    void SetTexts(engine::Text& title, engine::Text& description) {
        title_ = title;
        description_ = description;
    }

    void Enable(const AugmentVariant& augment);

private:
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> description_;
};

} // namespace vexium
