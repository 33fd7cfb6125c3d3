/*
 * Turns the story's JSON data into slide texts and button captions, starting from the built-in
 * defaults and overwriting the values the file provides.
 */
#include "popups/NarrativeTexts.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

#include <optional>
#include <vector>

namespace vexium {

namespace {

// Fail throws, so an empty text rejects the whole file instead of leaving a blank slide or button.
std::string NarrativeText(const engine::JsonValue& field) {
    std::string text = field.String();
    if (text.empty()) {
        field.Fail("is empty");
    }
    return text;
}

} // namespace

NarrativeTexts NarrativeTexts::Load(const engine::Resources& assets) {
    // One bad field discards every value read, so file texts and defaults are not mixed after an
    // error.
    return LoadDataFile<NarrativeTexts>(assets, kAssetPath,
                                        DataFileOwner("Narrative", "the story shows its own words"))
        .value_or(NarrativeTexts{});
}

NarrativeTexts NarrativeTexts::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    NarrativeTexts texts;
    if (const std::optional<engine::JsonValue> slides = root.Find("slides")) {
        const std::vector<engine::JsonValue> entries = slides->Elements();
        // The count is checked before the loop, which indexes entries up to kSlideCount and would
        // read past the end of a shorter list.
        if (entries.size() != kSlideCount) {
            slides->Fail("holds " + std::to_string(entries.size()) + " texts, not " +
                         std::to_string(kSlideCount));
        }
        for (std::size_t i = 0; i < kSlideCount; ++i) {
            texts.slides[i] = NarrativeText(entries[i]);
        }
    }
    if (const std::optional<engine::JsonValue> next = root.Find("nextCaption")) {
        texts.nextCaption = NarrativeText(*next);
    }
    if (const std::optional<engine::JsonValue> skip = root.Find("skipCaption")) {
        texts.skipCaption = NarrativeText(*skip);
    }
    return texts;
}

} // namespace vexium
