#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace vexium::controllers::tutorial::stages::menu {

// The hints of the menu's tutorial steps, read from "Data/MenuTutorial".
struct MenuTutorialTexts {
    static constexpr std::string_view kAssetPath = "Data/MenuTutorial";

    std::string storeHint = "Open the store";
    std::string labBoxHint = "Open the lab box with your key";
    std::string weaponryHint = "Open weaponry";
    std::string doubleWeaponHint = "Tap DoubleWeapon to equip it";
    std::string evolveHint = "Open evolve";
    std::string firstPerkHint = "Take your first perk";

    // The defaults, with an error logged, when the file is missing or not sound.
    static MenuTutorialTexts Load(const engine::Resources& assets);
    // Throws engine::JsonFieldError for an empty text; a text left out keeps its default.
    static MenuTutorialTexts FromJson(const nlohmann::json& json);
};

} // namespace vexium::controllers::tutorial::stages::menu
