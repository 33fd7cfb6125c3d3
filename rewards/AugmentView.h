#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

#include <string>

namespace vexium {

// The picture of one augment (or of the Heal option, None) in the run's panels: its icon on the
// hexagonal frame of its tier, with a selection outline; the Heal option shows the heal picture on
// the common frame. It remembers which augment it shows.
class AugmentView : public engine::Component {
public:
    void Render(vexium::AugmentType augmentType);
    void Select();
    void Deselect();

    vexium::AugmentType AugmentType() const { return augmentType_; }

    // Scene set-up; a view without parts only remembers its augment.
    void SetParts(engine::GameObject* outline, engine::Image& icon, engine::Image& background) {
        outline_.Reset(outline);
        icon_ = icon;
        background_ = background;
    }
    std::string healSprite = "AugmentHeal";

private:
    engine::Ref<engine::GameObject> outline_;
    engine::Ref<engine::Image> icon_;
    engine::Ref<engine::Image> background_;
    vexium::AugmentType augmentType_ = vexium::AugmentType::None;
};

} // namespace vexium
