/*
 * Describes the reward icon as a prefab whose builder function creates the pictures, the amount
 * label and the RewardPopUpReward that drives them.
 */
#include "popups/RewardIconTemplate.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"
#include "popups/RewardPopUpReward.h"

#include <utility>

namespace vexium {

engine::Prefab RewardIconTemplate(std::shared_ptr<const RewardIconSets> sets) {
    // The builder keeps its own shared pointer, so the icon sets live as long as the prefab needs
    // them.
    return engine::Prefab("RewardIcon", [sets = std::move(sets)](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        engine::RectTransform& rect = engine::EnsureRectTransform(root);
        rect.SetSizeDelta({150.0f, 210.0f});
        engine::Transform& parent = root.GetTransform();
        // The tile fills the top 150 units; the glow and the picture are centred on it.
        constexpr engine::Vector2 kTop{0.5f, 1.0f};
        engine::Image& holder = hud_widgets::Picture(
            world, "RewardHolder", parent, {kTop, {}, {150.0f, 150.0f}}, {0.35f, 0.2f, 0.55f, 1.0f});
        // Raised by 5 units and 160 high, the glow runs from 5 above the tile to 5 below it, which
        // puts its middle at -75, the tile's own middle.
        engine::Image& glow = hud_widgets::Picture(
            world, "RewardGlow", parent, {kTop, {0.0f, 5.0f}, {160.0f, 160.0f}}, {1.0f, 1.0f, 1.0f, 0.25f});
        engine::Image& image = hud_widgets::Picture(
            world, "RewardImage", parent, {kTop, {0.0f, -75.0f}, {120.0f, 120.0f}}, ui_palette::kWhite);
        // A weapon's picture is scaled about the tile's middle.
        engine::EnsureRectTransform(image.GetGameObject()).SetPivot({0.5f, 0.5f});
        image.SetPreserveAspect(true);
        // The label takes the bottom 52 of 210 units, leaving a gap of 8 under the 150-unit tile.
        engine::Text& amount =
            hud_widgets::Label(world, "RewardAmount", parent, {{0.5f, 0.0f}, {}, {150.0f, 52.0f}}, "", 40.0f);
        RewardPopUpReward& icon = root.AddComponent<RewardPopUpReward>();
        icon.SetParts(image, amount, &holder, &glow);
        // The pointer is not moved from, because the builder runs again for the next icon.
        icon.SetRewardTypeToSprites(sets);
    });
}

} // namespace vexium
