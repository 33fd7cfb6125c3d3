/*
 * Lays the hint texts of a JSON file over built-in defaults. Parsing starts from a complete set
 * and overwrites only the keys it finds, so a file may name just the hints it changes.
 */
#include "menus/tutorial/MenuTutorialTexts.h"

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"

#include <optional>
#include <utility>

namespace vexium::controllers::tutorial::stages::menu {

MenuTutorialTexts MenuTutorialTexts::Load(const engine::Resources& assets) {
    // The fallback is all or nothing: one empty text in the file also loses its other, valid
    // texts.
    return LoadDataFile<MenuTutorialTexts>(assets, kAssetPath, "MenuTutorial").value_or(MenuTutorialTexts{});
}

MenuTutorialTexts MenuTutorialTexts::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    MenuTutorialTexts texts;
    // Each key is paired with a pointer to the field it fills, so a new hint needs an entry here
    // as well as a field.
    for (const auto& [key, text] : {std::pair{"storeHint", &texts.storeHint},
                                    {"labBoxHint", &texts.labBoxHint},
                                    {"weaponryHint", &texts.weaponryHint},
                                    {"doubleWeaponHint", &texts.doubleWeaponHint},
                                    {"evolveHint", &texts.evolveHint},
                                    {"firstPerkHint", &texts.firstPerkHint}}) {
        if (const std::optional<engine::JsonValue> field = root.Find(key)) {
            *text = field->String();
            // The field is already overwritten here, but Fail throws, so the half-read set is not
            // returned.
            if (text->empty()) {
                field->Fail("is empty");
            }
        }
    }
    return texts;
}

} // namespace vexium::controllers::tutorial::stages::menu
