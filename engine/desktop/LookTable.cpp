/*
 * Turns the looks JSON into a table and answers lookups by name. FromJson reads the default look,
 * the sorting layers, the named looks and the materials, sending each look through ReadLook and an
 * EntryReader that leaves a field as it was when the entry's value is absent or unreadable. Find
 * and FindNamed both rest on Match, which shortens a name at its separators until a key fits. The
 * pointers and references they return point into the table, so they must not outlive it.
 */
#include "engine/desktop/LookTable.h"

#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine::desktop {

namespace {

// Names are compared exactly, case included. A new figure needs a row here, a larger array size
// and a mention in the problem text of EntryReader::Shape, which spells the names out.
constexpr std::array<std::pair<std::string_view, LookShape>, 9> kShapes = {{
    {"box", LookShape::Box},
    {"circle", LookShape::Circle},
    {"triangle", LookShape::Triangle},
    {"diamond", LookShape::Diamond},
    {"hexagon", LookShape::Hexagon},
    {"star", LookShape::Star},
    {"ring", LookShape::Ring},
    {"cross", LookShape::Cross},
    {"arrow", LookShape::Arrow},
}};

// Reads the fields of one entry. An absent field is silent; an unreadable one adds a problem line
// with the entry's name, and in both cases `out` keeps the value the caller put there. It holds
// `problems` by reference, so the list must outlive the reader.
class EntryReader {
public:
    EntryReader(std::string name, std::vector<std::string>& problems)
        : name_(std::move(name)), problems_(problems) {}

    void Color(const nlohmann::json& entry, const char* field, engine::Color& out) const {
        const auto it = entry.find(field);
        if (it == entry.end()) {
            return;
        }
        if (!it->is_string()) {
            Problem(field, "is not a colour text");
            return;
        }
        if (const auto parsed = RichText::ParseColor(it->get<std::string>())) {
            out = *parsed;
        } else {
            Problem(field, "'" + it->get<std::string>() + "' is not a colour");
        }
    }

    void Number(const nlohmann::json& entry, const char* field, float& out, float min, float max) const {
        const auto it = entry.find(field);
        if (it == entry.end()) {
            return;
        }
        if (!it->is_number()) {
            Problem(field, "is not a number");
            return;
        }
        const double value = it->get<double>();
        // Written as a negated "inside" test so that a NaN, which fails every comparison, is
        // refused as well. Values out of range are dropped, not clamped.
        if (!(value >= min && value <= max)) {
            Problem(field, "is outside " + std::to_string(min) + " .. " + std::to_string(max));
            return;
        }
        out = static_cast<float>(value);
    }

    void Shape(const nlohmann::json& entry, LookShape& out) const {
        const auto it = entry.find("shape");
        if (it == entry.end()) {
            return;
        }
        // A shape that is not a text becomes an empty one, matches no row and ends in the same
        // problem line as an unknown name.
        const std::string text = it->is_string() ? it->get<std::string>() : std::string();
        for (const auto& [name, shape] : kShapes) {
            if (text == name) {
                out = shape;
                return;
            }
        }
        Problem("shape", "'" + text +
                             "' is not one of box, circle, triangle, diamond, hexagon, star, ring, "
                             "cross, arrow");
    }

    void Text(const nlohmann::json& entry, const char* field, std::string& out) const {
        const auto it = entry.find(field);
        if (it == entry.end()) {
            return;
        }
        if (it->is_string()) {
            out = it->get<std::string>();
        } else {
            Problem(field, "is not a text");
        }
    }

    void Problem(std::string_view field, const std::string& what) const {
        problems_.push_back("look '" + name_ + "': " + std::string(field) + " " + what);
    }

private:
    std::string name_;
    std::vector<std::string>& problems_;
};

// Fields missing from the entry keep the values of `base`.
Look ReadLook(const std::string& name, const nlohmann::json& entry, const Look& base,
              std::vector<std::string>& problems) {
    Look look = base;
    const EntryReader reader(name, problems);
    reader.Shape(entry, look.shape);
    reader.Color(entry, "fill", look.fill);
    reader.Color(entry, "outline", look.outline);
    reader.Number(entry, "outlineWidth", look.outlineWidth, 0.0f, 32.0f);
    float scale = 1.0f;
    reader.Number(entry, "scale", scale, 0.01f, 100.0f);
    // `scale` multiplies both of the base's axes, then scaleX and scaleY replace their own axis.
    // On a base of 1, a scale of 2 with a scaleX of 3 gives 3 by 2, not 6 by 2.
    look.scale = {base.scale.x * scale, base.scale.y * scale};
    reader.Number(entry, "scaleX", look.scale.x, 0.01f, 100.0f);
    reader.Number(entry, "scaleY", look.scale.y, 0.01f, 100.0f);
    reader.Text(entry, "label", look.label);
    reader.Color(entry, "labelColor", look.labelColor);
    reader.Number(entry, "spread", look.spread, 0.0f, 100.0f);
    reader.Number(entry, "dotSize", look.dotSize, 0.001f, 100.0f);
    return look;
}

} // namespace

// The state of a table before any JSON: things without a look show their own name, and "Default"
// is the one sorting layer, which SortingLayerRank relies on.
LookTable::LookTable() {
    default_.label = Look::kNameLabel;
    sortingLayers_ = {"Default"};
}

LookTable LookTable::FromJson(const nlohmann::json& json, std::vector<std::string>& problems) {
    LookTable table;
    // Starts from the built-in defaults, so sections the JSON leaves out keep them.
    if (!json.is_object()) {
        problems.emplace_back("the looks table is not a JSON object");
        return table;
    }
    const Look plain; // the base of the default look: no label unless the table gives one
    if (const auto it = json.find("default"); it != json.end() && it->is_object()) {
        table.default_ = ReadLook("default", *it, plain, problems);
    }
    if (const auto it = json.find("sortingLayers"); it != json.end()) {
        std::vector<std::string> layers;
        for (const auto& layer : *it) {
            if (layer.is_string()) {
                layers.push_back(layer.get<std::string>());
            }
        }
        // A layer's place in the list is its rank, so putting "Default" in front moves the rest up
        // by one: "Back", "Front" becomes "Default", "Back", "Front", with ranks 0, 1 and 2. A
        // list that already names "Default" keeps its order.
        if (std::find(layers.begin(), layers.end(), "Default") == layers.end()) {
            problems.emplace_back("sortingLayers has no \"Default\" layer: it goes first");
            layers.insert(layers.begin(), "Default");
        }
        table.sortingLayers_ = std::move(layers);
    }
    if (const auto it = json.find("looks"); it != json.end() && it->is_object()) {
        for (const auto& [name, entry] : it->items()) {
            if (name.empty() || name.front() == '_') {
                continue; // notes for the editor
            }
            if (!entry.is_object()) {
                problems.push_back("look '" + name + "' is not an object");
                continue;
            }
            // Built on `plain`, not on the table's own default: a field left out here does not
            // take the value given under "default".
            table.looks_[name] = ReadLook(name, entry, plain, problems);
        }
    }
    // The default look counts too, as Find can return it. The maximum starts at 1, so a table of
    // only smaller scales still reports 1.
    for (const Look* look : {&table.default_}) {
        table.largestScale_ = std::max({table.largestScale_, look->scale.x, look->scale.y});
    }
    for (const auto& [name, look] : table.looks_) {
        table.largestScale_ = std::max({table.largestScale_, look.scale.x, look.scale.y});
    }
    if (const auto it = json.find("materials"); it != json.end() && it->is_object()) {
        for (const auto& [name, entry] : it->items()) {
            if (name.empty() || name.front() == '_' || !entry.is_object()) {
                continue;
            }
            MaterialLook material;
            // A glow that cannot be read stays clear, and the material is entered all the same, so
            // FindMaterial still finds it.
            EntryReader(name, problems).Color(entry, "glow", material.glow);
            table.materials_[name] = material;
        }
    }
    return table;
}

// Tries the whole name first, then ever shorter beginnings of it. An empty name matches nothing.
const Look* LookTable::Match(std::string_view name) const {
    if (name.empty()) {
        return nullptr;
    }
    if (const auto it = looks_.find(name); it != looks_.end()) {
        return &it->second;
    }
    // The longest key followed by a separator: try each cut from the right.
    for (std::size_t cut = name.size(); cut-- > 1;) {
        // Cuts run from the last character down to index 1, so the key tried is never empty and
        // the first hit is the longest. "Enemy/Bluo/Hit" is cut at 10 to "Enemy/Bluo", then at 5
        // to "Enemy"; "Bluofish" has no separator and never finds "Bluo".
        if (kSeparators.find(name[cut]) == std::string_view::npos) {
            continue;
        }
        if (const auto it = looks_.find(name.substr(0, cut)); it != looks_.end()) {
            return &it->second;
        }
    }
    return nullptr;
}

const Look* LookTable::FindNamed(std::string_view sprite, std::string_view objectName) const {
    // Any match for the sprite wins, even a shortened one, over an exact entry for the object's
    // name.
    if (const Look* look = Match(sprite)) {
        return look;
    }
    return Match(objectName);
}

const Look& LookTable::Find(std::string_view sprite, std::string_view objectName) const {
    const Look* look = FindNamed(sprite, objectName);
    return look != nullptr ? *look : default_;
}

std::vector<std::string> LookTable::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, look] : looks_) {
        names.push_back(name);
    }
    return names;
}

const MaterialLook* LookTable::FindMaterial(std::string_view material) const {
    // Materials match by their exact name only, without the shortening that looks get.
    const auto it = materials_.find(material);
    return it != materials_.end() ? &it->second : nullptr;
}

int LookTable::SortingLayerRank(std::string_view layer) const {
    const auto rank = [this](std::string_view name) {
        const auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
        return it != sortingLayers_.end() ? static_cast<int>(it - sortingLayers_.begin()) : -1;
    };
    const int found = rank(layer);
    // Both the constructor and FromJson leave a "Default" in the list, so the fallback finds a
    // rank and the result is not negative.
    return found >= 0 ? found : rank("Default");
}

} // namespace engine::desktop
