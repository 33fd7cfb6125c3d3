/*
 * Builds the levelled augment picture on top of the plain one: a dark mask, then a pip and a rise
 * marker for each level, all handed to the view at the end. Mask, pips and markers start hidden,
 * so nothing of the level display appears until something activates it.
 */
#include "rewards/AugmentPictureBuilders.h"

#include "core/ui/UiPalette.h"
#include "rewards/PulseAnimation.h"

#include <string>
#include <utility>
#include <vector>

namespace vexium {

AugmentViewWithLevels& BuildAugmentWithLevels(engine::World& world, engine::GameObject& holder, float size) {
    constexpr int kPips = 3;
    AugmentViewWithLevels& view = BuildAugmentPicture<AugmentViewWithLevels>(world, holder, size);
    engine::Transform& root = holder.GetTransform();
    engine::GameObject& mask = hud_widgets::Picture(world, "DarkMask", root, {{0.5f, 0.5f}, {}, {size, size}},
                                                    {0.0f, 0.0f, 0.0f, 0.6f}, "DarkMask")
                                   .GetGameObject();
    mask.SetActive(false);
    std::vector<engine::Ref<PulseAnimation>> pips;
    std::vector<engine::Ref<engine::GameObject>> markers;
    // Everything in the row scales from the pip size. For size 100 a pip is 20 wide and the three
    // sit at x = -26.6, 0 and 26.6, which leaves a gap of 6.6 between neighbours.
    const float pip = size * 0.2f;
    for (int i = 0; i < kPips; ++i) {
        const float x = (static_cast<float>(i) - 1.0f) * pip * 1.33f;
        engine::Image& image =
            hud_widgets::Picture(world, "LevelPip" + std::to_string(i), root,
                                 {{0.5f, 0.0f}, {x, 10.0f}, {pip, pip}}, ui_palette::kWhite, "LevelPip");
        PulseAnimation& pulse = image.GetGameObject().AddComponent<PulseAnimation>();
        pulse.SetImage(image);
        // Pulses do not start by themselves here; whatever shows the pip has to start its
        // animation.
        pulse.SetAutoPlay(false);
        PulseAnimation::Look look;
        look.startColor = {1.0f, 0.82f, 0.25f, 1.0f};
        look.endColor = {1.0f, 1.0f, 1.0f, 1.0f};
        look.endScale = {1.35f, 1.35f, 1.0f};
        pulse.SetLook(look);
        pips.emplace_back(pulse);
        // The marker shares its pip's x and sits higher: for size 100 at y = 34 against the pip's
        // 10.
        engine::GameObject& marker =
            hud_widgets::Picture(world, "LevelUpMarker" + std::to_string(i), root,
                                 {{0.5f, 0.0f}, {x, 14.0f + pip}, {pip * 0.73f, pip * 0.73f}},
                                 ui_palette::kWhite, "LevelUpMarker")
                .GetGameObject();
        marker.SetActive(false);
        markers.emplace_back(marker);
        image.GetGameObject().SetActive(false);
    }
    // Both lists are in level order, so index i in each stands for the same level, i + 1.
    view.SetLevelParts(std::move(pips), std::move(markers), mask);
    return view;
}

} // namespace vexium
