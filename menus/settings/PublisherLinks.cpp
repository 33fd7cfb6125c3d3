/*
 * Turns the links data file into two addresses: Load falls back to a default-constructed value
 * when reading yields nothing, and FromJson does the parsing.
 */
#include "menus/settings/PublisherLinks.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

PublisherLinks PublisherLinks::Load(const engine::Resources& assets) {
    return LoadDataFile<PublisherLinks>(assets, kAssetPath, {"Settings", "its links open nothing"})
        .value_or(PublisherLinks{});
}

PublisherLinks PublisherLinks::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    PublisherLinks links;
    // A throw on either field leaves no half-filled result.
    links.privacyUrl = root["privacyUrl"].String();
    links.storeUrl = root["storeUrl"].String();
    return links;
}

} // namespace vexium
