#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Image;
} // namespace engine

namespace vexium {

class AugmentGridCell;

// One augment of a fatality's recipe in the older card shop's description panel: its tier
// background and icon, a shadow while its synergy is not at the top tier, its level and a frame
// when it is the augment the panel was opened for.
class AugmentDependencyCell : public engine::Component {
public:
    void Setup(const std::string& backgroundSprite, const std::string& iconSprite, bool active);
    void SetLevel(int level);
    void SetSelection(bool selected);

    struct SceneObjects {
        engine::Ref<engine::GameObject> selectedRect;
        engine::Ref<engine::GameObject> disabledShadow;
        engine::Ref<engine::Image> augmentBackgroundImage;
        engine::Ref<engine::Image> augmentIcon;
        engine::Ref<AugmentGridCell> augmentGridCell;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

private:
    SceneObjects scene_;
};

} // namespace vexium
