/*
 * Builds the tooltip and its entries as UI object trees in code. There is one tooltip with a text
 * block for augments and another for fatalities, and each entry carries a caller component with
 * three place points where the tooltip can go. The small helpers create and size the objects; the
 * Build functions add the components and connect them. Entries are put together while inactive and
 * switched on last, whereas the tooltip is returned still inactive.
 */
#include "hud/TooltipWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "hud/AugmentOrFatalityTooltip.h"
#include "hud/AugmentTooltipCaller.h"
#include "hud/FatalityTooltipCaller.h"
#include "hud/FatalityTooltipDescription.h"
#include "rewards/AugmentStatsText.h"
#include "rewards/AugmentView.h"
#include "rewards/FatalityGrid.h"

#include <string>
#include <utility>

namespace vexium {

namespace {

constexpr engine::Vector2 kTooltipSize{460.0f, 250.0f};
constexpr engine::Vector2 kAugmentEntrySize{120.0f, 120.0f};
constexpr engine::Vector2 kFatalityEntrySize{250.0f, 120.0f};
// Above the entry: far enough for the tooltip to clear it, and half a tooltip to either side.
constexpr float kPlaceAbove = 210.0f;
constexpr float kPlaceAside = 170.0f;
constexpr engine::Color kTooltipBackground{0.08f, 0.09f, 0.13f, 0.95f};
constexpr engine::Color kDescriptionColor{0.85f, 0.87f, 0.9f, 1.0f};

// Sets only the position and size; the anchors stay as EnsureRectTransform leaves them.
engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform& rect = engine::EnsureRectTransform(object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

engine::Text& Label(engine::World& world, const char* name, engine::Transform& parent,
                    engine::Vector2 position, engine::Vector2 size, float fontSize,
                    engine::TextAlignment alignment) {
    engine::GameObject& object = engine::CreateUiObject(world, name, &parent);
    Place(object, position, size);
    engine::Text& text = object.AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    // The label must not catch the touch meant for what lies beneath it.
    text.SetRaycastTarget(false);
    return text;
}

// The tooltip's three places under an entry.
void AddPlacePoints(engine::World& world, engine::GameObject& entry, TooltipCaller& caller) {
    // The points are children of the entry, so they move along with it. They are mere markers, 1
    // by 1 in size. With centred pivots, 210 up clears half an entry (60) and half the tooltip
    // (125) with 25 to spare.
    const auto point = [&world, &entry](const char* name, float x) -> engine::GameObject& {
        engine::GameObject& object = engine::CreateUiObject(world, name, &entry.GetTransform());
        Place(object, {x, kPlaceAbove}, {1.0f, 1.0f});
        return object;
    };
    caller.SetPlacePoints(point("PlacePoint", 0.0f), point("PlacePointLeft", -kPlaceAside),
                          point("PlacePointRight", kPlaceAside));
}

// Returns the entry inactive: the caller adds its components, connects them and then has to
// activate it, or the entry never shows.
engine::GameObject& Entry(engine::World& world, engine::Transform& parent, const std::string& name,
                          engine::Vector2 position, engine::Vector2 size, const std::string& sprite,
                          engine::Color color) {
    engine::GameObject& entry = engine::CreateUiObject(world, name, &parent);
    entry.SetActive(false);
    Place(entry, position, size);
    engine::Image& picture = entry.AddComponent<engine::Image>();
    picture.SetSpriteId(sprite);
    picture.SetColor(color);
    return entry;
}

} // namespace

AugmentOrFatalityTooltip& BuildAugmentOrFatalityTooltip(engine::World& world, engine::Transform& parent) {
    engine::GameObject& root = engine::CreateUiObject(world, "AugmentOrFatalityTooltip", &parent);
    // Switched off before the components are added, and not switched on again here; whoever shows
    // the tooltip has to activate the root.
    root.SetActive(false);
    Place(root, {}, kTooltipSize);
    engine::Image& background = root.AddComponent<engine::Image>();
    background.SetColor(kTooltipBackground);
    // The finger that holds an entry is over the tooltip's place, never over the tooltip itself.
    background.SetRaycastTarget(false);
    engine::Transform& tooltip = root.GetTransform();

    // Both blocks fill the whole tooltip and their labels use the same positions, so the two would
    // overlap if shown together.
    const auto block = [&world, &tooltip](const char* name) -> engine::GameObject& {
        engine::GameObject& object = engine::CreateUiObject(world, name, &tooltip);
        engine::EnsureRectTransform(object).StretchToParent();
        return object;
    };
    engine::GameObject& augmentBlock = block("AugmentStatsText");
    // With centred anchors and pivots the name covers heights 50 to 110 and the description -105
    // to 45. That leaves a gap of 5 between them and keeps both inside the tooltip, which reaches
    // from -125 to 125. The fatality block repeats these numbers, so change them together.
    engine::Text& augmentName = Label(world, "AugmentName", augmentBlock.GetTransform(), {0.0f, 80.0f},
                                      {420.0f, 60.0f}, 44.0f, engine::TextAlignment::MiddleCenter);
    engine::Text& augmentDescription =
        Label(world, "AugmentDescription", augmentBlock.GetTransform(), {0.0f, -30.0f}, {420.0f, 150.0f},
              30.0f, engine::TextAlignment::UpperCenter);
    augmentDescription.SetColor(kDescriptionColor);
    AugmentStatsText& augmentText = augmentBlock.AddComponent<AugmentStatsText>();
    augmentText.SetTexts(augmentName, augmentDescription);

    engine::GameObject& fatalityBlock = block("FatalityTooltipDescription");
    engine::Text& fatalityName = Label(world, "FatalityName", fatalityBlock.GetTransform(), {0.0f, 80.0f},
                                       {420.0f, 60.0f}, 44.0f, engine::TextAlignment::MiddleCenter);
    engine::Text& fatalityDescription =
        Label(world, "FatalityDescription", fatalityBlock.GetTransform(), {0.0f, -30.0f}, {420.0f, 150.0f},
              30.0f, engine::TextAlignment::UpperCenter);
    fatalityDescription.SetColor(kDescriptionColor);
    FatalityTooltipDescription& fatalityText = fatalityBlock.AddComponent<FatalityTooltipDescription>();
    fatalityText.SetTexts(fatalityName, fatalityDescription);

    AugmentOrFatalityTooltip& shared = root.AddComponent<AugmentOrFatalityTooltip>();
    // Comes after both SetTexts calls, so the shared tooltip receives blocks that already have
    // their labels.
    shared.SetBlocks(augmentText, fatalityText);
    return shared;
}

AugmentTooltipCaller& BuildAugmentEntry(engine::World& world, engine::Transform& parent, AugmentType augment,
                                        engine::Vector2 anchoredPosition) {
    // The number is the fallback for a value that has no entry in the name table. The result
    // serves as the end of the object's name and as the sprite id: a value 42 without a name gives
    // "Augment 42" and the sprite id "42". Renaming an enum entry therefore also changes which
    // sprite is asked for.
    std::string name = std::to_string(static_cast<int>(augment));
    for (const EnumNameEntry<AugmentType>& entry : EnumNames<AugmentType>::entries) {
        if (entry.value == augment) {
            name = std::string(entry.name);
        }
    }
    engine::GameObject& entry = Entry(world, parent, "Augment " + name, anchoredPosition, kAugmentEntrySize,
                                      name, {0.55f, 0.75f, 1.0f, 1.0f});
    AugmentView& view = entry.AddComponent<AugmentView>();
    // The view gets its augment before the caller gets the view, so the caller is never connected
    // to an empty one.
    view.Render(augment);
    AugmentTooltipCaller& caller = entry.AddComponent<AugmentTooltipCaller>();
    caller.SetAugmentView(view);
    AddPlacePoints(world, entry, caller);
    // Activation comes last, so code that runs on waking finds the view and the place points
    // already set.
    entry.SetActive(true);
    return caller;
}

// The config goes to the grid, and the caller reaches it through the grid. Object name and sprite
// id are the same for every fatality; only the config tells two entries apart.
FatalityTooltipCaller& BuildFatalityEntry(engine::World& world, engine::Transform& parent,
                                          std::shared_ptr<const FatalityCardsConfigSo> fatality,
                                          engine::Vector2 anchoredPosition) {
    engine::GameObject& entry = Entry(world, parent, "Fatality", anchoredPosition, kFatalityEntrySize,
                                      "Fatality", {1.0f, 0.45f, 0.35f, 1.0f});
    FatalityGrid& grid = entry.AddComponent<FatalityGrid>();
    grid.SetFatalityConfig(std::move(fatality));
    FatalityTooltipCaller& caller = entry.AddComponent<FatalityTooltipCaller>();
    caller.SetFatalityGrid(grid);
    AddPlacePoints(world, entry, caller);
    // As with the augment entry, switched on only once the grid and the place points are
    // connected.
    entry.SetActive(true);
    return caller;
}

} // namespace vexium
