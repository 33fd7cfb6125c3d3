/*
 * Builds the widgets of the gains tooltip in code: the one shared tooltip with a text block for
 * each kind of gain, and the entries that call it up. Entries are built switched off, given their
 * view or grid, their caller and three place points, then switched on. Nothing here joins an entry
 * to the tooltip; that takes TooltipCaller::Init, which TooltipRows calls for a whole list.
 */
#include "rewards/TooltipWidgets.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/AugmentOrFatalityTooltip.h"
#include "rewards/AugmentStatsText.h"
#include "rewards/AugmentTooltipCaller.h"
#include "rewards/AugmentView.h"
#include "rewards/FatalityGrid.h"
#include "rewards/FatalityTooltipCaller.h"
#include "rewards/FatalityTooltipDescription.h"

#include <string>
#include <tuple>
#include <utility>

namespace vexium {

namespace {

constexpr engine::Vector2 kTooltipSize{460.0f, 250.0f};
constexpr engine::Vector2 kAugmentEntrySize{120.0f, 120.0f};
// As wide as two augment entries with 10 between them, matching the two cells a fatality takes in
// a row.
constexpr engine::Vector2 kFatalityEntrySize{250.0f, 120.0f};
// Above the entry: far enough for the tooltip to clear it, and half a tooltip to either side.
constexpr float kPlaceAbove = 210.0f;
// A tooltip 460 wide, centred on the right place, runs from -60 to 400 about the entry's centre,
// so its near edge lines up with the left edge of an augment entry 120 wide. The left place
// mirrors this.
constexpr float kPlaceAside = 170.0f;

// The tooltip's three places under an entry.
void AddPlacePoints(engine::World& world, engine::GameObject& entry, TooltipCaller& caller) {
    // The points are children of the entry, so they follow it wherever the list puts it.
    engine::Transform& parent = entry.GetTransform();
    const auto point = [&world, &parent](const char* name, float x) -> engine::GameObject& {
        return hud_widgets::Group(world, name, parent, {{0.5f, 0.5f}, {x, kPlaceAbove}, {1.0f, 1.0f}});
    };
    // C++ does not fix the order in which these three arguments are evaluated, so the order of the
    // points among the entry's children must not be relied on; tell them apart by name.
    caller.SetPlacePoints(point("PlacePoint", 0.0f), point("PlacePointLeft", -kPlaceAside),
                          point("PlacePointRight", kPlaceAside));
}

// An entry's picture, switched off until its parts are in place.
engine::GameObject& Entry(engine::World& world, engine::Transform& parent, const std::string& name,
                          engine::Vector2 position, engine::Vector2 size, const std::string& sprite,
                          engine::Color color) {
    engine::GameObject& entry =
        hud_widgets::Picture(world, name, parent, {{0.5f, 0.5f}, position, size}, color, sprite)
            .GetGameObject();
    entry.SetActive(false);
    return entry;
}

} // namespace

AugmentOrFatalityTooltip& BuildAugmentOrFatalityTooltip(engine::World& world, engine::Transform& parent) {
    engine::Image& background =
        hud_widgets::Picture(world, "AugmentOrFatalityTooltip", parent, {{0.5f, 0.5f}, {}, kTooltipSize},
                             ui_palette::kTooltipBackground);
    // The finger that holds an entry is over the entry, never over the tooltip.
    background.SetRaycastTarget(false);
    engine::GameObject& root = background.GetGameObject();
    // Off from the start and returned that way, unlike the entries, so the panel opens with no
    // tooltip showing.
    root.SetActive(false);
    engine::Transform& tooltip = root.GetTransform();

    // Makes one text block covering the tooltip, with a heading above a description, both empty
    // until an entry fills them. Using it for both kinds keeps their layout the same.
    const auto block = [&world, &tooltip](const char* name, const char* title, const char* body) {
        engine::GameObject& object = hud_widgets::Cover(world, name, tooltip);
        engine::Transform& holder = object.GetTransform();
        engine::Text& heading = hud_widgets::Label(
            world, title, holder, {{0.5f, 1.0f}, {0.0f, -20.0f}, {420.0f, 60.0f}}, "", 44.0f);
        engine::Text& text =
            hud_widgets::Label(world, body, holder, {{0.5f, 1.0f}, {0.0f, -90.0f}, {420.0f, 140.0f}}, "",
                               30.0f, engine::TextAlignment::UpperCenter);
        text.SetColor(ui_palette::kDescriptionText);
        // Pointers, because make_tuple would store copies of the objects if it were given the
        // references themselves.
        return std::make_tuple(&object, &heading, &text);
    };
    const auto [augmentBlock, augmentName, augmentDescription] =
        block("AugmentStatsText", "AugmentName", "AugmentDescription");
    AugmentStatsText& augmentText = augmentBlock->AddComponent<AugmentStatsText>();
    augmentText.SetTexts(*augmentName, *augmentDescription);
    const auto [fatalityBlock, fatalityName, fatalityDescription] =
        block("FatalityTooltipDescription", "FatalityName", "FatalityDescription");
    FatalityTooltipDescription& fatalityText = fatalityBlock->AddComponent<FatalityTooltipDescription>();
    fatalityText.SetTexts(*fatalityName, *fatalityDescription);

    // Added after both blocks, since it needs their components to switch between.
    AugmentOrFatalityTooltip& shared = root.AddComponent<AugmentOrFatalityTooltip>();
    shared.SetBlocks(augmentText, fatalityText);
    return shared;
}

AugmentTooltipCaller& BuildAugmentEntry(engine::World& world, engine::Transform& parent, AugmentType augment,
                                        engine::Vector2 anchoredPosition) {
    // The number is the fallback for a value without a listed name, so 42 would give "Augment 42".
    // The name also serves as the sprite's id, so renaming an enum entry changes which picture is
    // asked for.
    std::string name = std::to_string(static_cast<int>(augment));
    for (const EnumNameEntry<AugmentType>& entry : EnumNames<AugmentType>::entries) {
        if (entry.value == augment) {
            name = std::string(entry.name);
        }
    }
    engine::GameObject& entry = Entry(world, parent, "Augment " + name, anchoredPosition, kAugmentEntrySize,
                                      name, {0.55f, 0.75f, 1.0f, 1.0f});
    AugmentView& view = entry.AddComponent<AugmentView>();
    // Rendered while the entry is still off, so it already shows its augment when it is switched
    // on.
    view.Render(augment);
    AugmentTooltipCaller& caller = entry.AddComponent<AugmentTooltipCaller>();
    // The caller takes a reference to the view, which is why the view is added first.
    caller.SetAugmentView(view);
    AddPlacePoints(world, entry, caller);
    entry.SetActive(true);
    return caller;
}

// Follows the same steps as an augment entry, with a grid in place of the view. Every fatality
// gets the same object name and sprite id, so only the configuration handed to its grid sets one
// apart from another.
FatalityTooltipCaller& BuildFatalityEntry(engine::World& world, engine::Transform& parent,
                                          std::shared_ptr<const FatalityCardsConfigSo> fatality,
                                          engine::Vector2 anchoredPosition) {
    engine::GameObject& entry = Entry(world, parent, "Fatality", anchoredPosition, kFatalityEntrySize,
                                      "Fatality", {1.0f, 0.45f, 0.35f, 1.0f});
    FatalityGrid& grid = entry.AddComponent<FatalityGrid>();
    // Moves this function's share of the configuration into the grid; the parameter is not to be
    // used after this.
    grid.SetFatalityConfig(std::move(fatality));
    FatalityTooltipCaller& caller = entry.AddComponent<FatalityTooltipCaller>();
    caller.SetFatalityGrid(grid);
    AddPlacePoints(world, entry, caller);
    entry.SetActive(true);
    return caller;
}

} // namespace vexium
