/*
 * Reads the story texts from a JSON data file, giving an empty list when loading yields no value.
 */
#include "menus/locations/LocationStories.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

LocationStories LocationStories::Load(const engine::Resources& assets) {
    return LoadDataFile<LocationStories>(assets, kAssetPath, {"Locations", "the story panels stay blank"})
        .value_or(LocationStories{});
}

LocationStories LocationStories::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    LocationStories read;
    // The order matters, since a story's position is its location index: leaving one out would
    // shift all those after it.
    for (const engine::JsonValue& story : root["stories"].Elements()) {
        read.stories.push_back(story.String());
    }
    return read;
}

} // namespace vexium
