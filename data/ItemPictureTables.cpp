#include "data/ItemPictureTables.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/EnumExtensions.h"
#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vexium {

namespace {

std::string SpriteId(const engine::JsonValue& field) {
    std::string id = field.String();
    if (id.empty()) {
        field.Fail("a picture needs a sprite id");
    }
    return id;
}

} // namespace

std::optional<ItemPictureTables> ItemPictureTables::Load(const engine::Resources& assets) {
    return LoadDataFile<ItemPictureTables>(assets, kAssetPath, "Item pictures");
}

ItemPictureTables ItemPictureTables::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    auto weapons = std::make_shared<WeaponSpritesSO>();
    for (const engine::JsonValue& row : root["weaponSprites"].Elements()) {
        const WeaponType type = JsonEnumField<WeaponType>(row["type"]);
        if (std::any_of(weapons->weaponSprites.begin(), weapons->weaponSprites.end(),
                        [type](const WeaponSprite& sprite) { return sprite.type == type; })) {
            row["type"].Fail(EnumExtensions::NameOf(type) + " has a picture already");
        }
        weapons->weaponSprites.push_back({type, SpriteId(row["image"])});
    }

    auto statIcons = std::make_shared<WeaponStatIconsSO>();
    for (const engine::JsonValue& row : root["weaponStatIcons"].Elements()) {
        const WeaponStatsType type = JsonEnumField<WeaponStatsType>(row["type"]);
        if (std::any_of(statIcons->iconsList.begin(), statIcons->iconsList.end(),
                        [type](const WeaponStatIcons& icon) { return icon.type == type; })) {
            row["type"].Fail(EnumExtensions::NameOf(type) + " has an icon already");
        }
        statIcons->iconsList.push_back({type, SpriteId(row["icon"])});
    }

    std::vector<GenericDictionary<AugmentClass, std::string>::KeyValuePair> classes;
    const engine::JsonValue classRows = root["augmentClassSprites"];
    for (const engine::JsonValue& row : classRows.Elements()) {
        const AugmentClass augmentClass = JsonEnumField<AugmentClass>(row["class"]);
        if (std::any_of(classes.begin(), classes.end(),
                        [augmentClass](const auto& entry) { return entry.key == augmentClass; })) {
            row["class"].Fail(EnumExtensions::NameOf(augmentClass) + " has a picture already");
        }
        classes.emplace_back(augmentClass, SpriteId(row["image"]));
    }
    for (const EnumNameEntry<AugmentClass>& entry : EnumNames<AugmentClass>::entries) {
        if (std::none_of(classes.begin(), classes.end(),
                         [&entry](const auto& row) { return row.key == entry.value; })) {
            classRows.Fail("every augment class needs a picture; " + std::string(entry.name) + " has none");
        }
    }

    ItemPictureTables tables;
    tables.weaponSprites = std::move(weapons);
    tables.weaponStatIcons = std::move(statIcons);
    tables.augmentClassSprites = std::make_shared<const AugmentsClassSpritesSo>(
        GenericDictionary<AugmentClass, std::string>(std::move(classes)));
    return tables;
}

} // namespace vexium
