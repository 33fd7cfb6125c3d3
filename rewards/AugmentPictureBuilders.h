#pragma once

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "rewards/AugmentViewWithLevels.h"

namespace vexium {

// A hexagonal augment picture in `holder`: selection outline ("Outline"), tier frame ("Background")
// and icon ("Icon"), with the view that draws them.
template <class View>
View& BuildAugmentPicture(engine::World& world, engine::GameObject& holder, float size) {
    engine::Transform& root = holder.GetTransform();
    engine::GameObject& outline =
        hud_widgets::Picture(world, "Outline", root, {{0.5f, 0.5f}, {}, {size * 1.18f, size * 1.18f}},
                             ui_palette::kWhite, "AugmentOutline")
            .GetGameObject();
    outline.SetActive(false);
    engine::Image& background =
        hud_widgets::Picture(world, "Background", root, {{0.5f, 0.5f}, {}, {size, size}}, ui_palette::kWhite,
                             "AugmentFrameCommon");
    engine::Image& icon = hud_widgets::Picture(
        world, "Icon", root, {{0.5f, 0.5f}, {}, {size * 0.62f, size * 0.62f}}, ui_palette::kWhite);
    background.SetRaycastTarget(false);
    icon.SetRaycastTarget(false);
    outline.GetComponent<engine::Image>()->SetRaycastTarget(false);
    View& view = holder.AddComponent<View>();
    view.SetParts(&outline, icon, background);
    return view;
}

// An augment picture with its three run-level pips below it (the next one pulsing), the markers of a
// level's rise above them and the dark mask of an augment not in the run. `holder` is `size` wide and
// `size` + 70 high.
AugmentViewWithLevels& BuildAugmentWithLevels(engine::World& world, engine::GameObject& holder, float size);

} // namespace vexium
