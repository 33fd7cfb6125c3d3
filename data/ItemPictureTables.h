#pragma once

#include "data/augments/AugmentsClassSpritesSo.h"
#include "data/weapons/WeaponSpritesSO.h"
#include "data/weapons/WeaponStatIconsSO.h"
#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string_view>

namespace vexium {

// The pictures of the six weapons and of the five augment classes, and the icons of the four weapon
// stats (sprite ids of the looks table), read from "Data/ItemPictures" and handed to the weapon and
// augment owners and to the weaponry's stat rows.
struct ItemPictureTables {
    static constexpr std::string_view kAssetPath = "Data/ItemPictures";

    std::shared_ptr<const WeaponSpritesSO> weaponSprites;
    // The icons of the weapon card's stat rows.
    std::shared_ptr<const WeaponStatIconsSO> weaponStatIcons;
    std::shared_ptr<const AugmentsClassSpritesSo> augmentClassSprites;

    // Nothing, with an error logged, when the file is missing or not sound.
    static std::optional<ItemPictureTables> Load(const engine::Resources& assets);
    // Throws engine::JsonFieldError for an unknown weapon, stat or class, an empty sprite id, a weapon, a
    // stat or a class named twice, or a class left out (the class table must hold every class).
    static ItemPictureTables FromJson(const nlohmann::json& json);
};

} // namespace vexium
