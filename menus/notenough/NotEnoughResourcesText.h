#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace vexium {

// The short "Not enough Gems" toast of a store or gacha purchase the player cannot pay. Each display
// restarts its animation and hides the text kHideSeconds of real time later; a later display does
// not put off an earlier one's hide.
class NotEnoughResourcesText : public SingletonComponent<NotEnoughResourcesText> {
public:
    static constexpr double kHideSeconds = 0.9;

    struct SceneObjects {
        engine::Ref<engine::GameObject> textObj;
        engine::Ref<engine::Text> text;
        engine::Ref<engine::Animator> animator;
    };
    // Scene set-up; the text starts hidden.
    void SetSceneObjects(SceneObjects objects);

    void Display(std::string_view resourceText);

protected:
    NotEnoughResourcesText& GetCurrentInstance() override { return *this; }

private:
    engine::Routine HideLater();

    SceneObjects scene_;
};

} // namespace vexium
