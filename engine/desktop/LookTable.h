#pragma once

#include "engine/desktop/Look.h"

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::desktop {

// The one table of what every kind of thing looks like, loaded from the looks asset, so an art
// pass changes data and not code. A sprite is looked up by its sprite id, then by its object's
// name; a name that is not in the table takes the entry of its longest key that it starts with
// followed by a separator ("Bluo_Walk" finds "Bluo", "Enemy/Bluo/Hit" finds "Enemy/Bluo"); what
// matches nothing takes the default look.
class LookTable {
public:
    static constexpr std::string_view kSeparators = "/_-. (";
    // Where the table lives among the assets.
    static constexpr std::string_view kAssetPath = "Looks/Looks";

    LookTable();

    // Reads a table. Entries that cannot be read are skipped (or keep the defaults of the fields
    // that cannot), each with a line in `problems` naming it.
    static LookTable FromJson(const nlohmann::json& json, std::vector<std::string>& problems);

    // The look for a sprite id and its object's name; either may be empty.
    const Look& Find(std::string_view sprite, std::string_view objectName) const;
    // Only the named entries: nullptr when neither name matches (no default).
    const Look* FindNamed(std::string_view sprite, std::string_view objectName) const;
    const Look& Default() const { return default_; }
    // nullptr when the material has no look of its own.
    const MaterialLook* FindMaterial(std::string_view material) const;
    // The drawing rank of a sorting layer: its place in the table's layer list; unknown layers
    // draw with the "Default" layer.
    int SortingLayerRank(std::string_view layer) const;
    std::size_t Size() const { return looks_.size(); }
    // The most any look stretches a figure, for culling before looking a name up.
    float LargestScale() const { return largestScale_; }
    // Every named entry, in name order.
    std::vector<std::string> Names() const;

private:
    const Look* Match(std::string_view name) const;

    Look default_;
    std::map<std::string, Look, std::less<>> looks_;
    std::map<std::string, MaterialLook, std::less<>> materials_;
    std::vector<std::string> sortingLayers_;
    float largestScale_ = 1.0f;
};

} // namespace engine::desktop
