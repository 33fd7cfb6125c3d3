#include "engine/input/InputAssetParser.h"

#include "engine/input/InputNames.h"
#include "engine/persist/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace engine {

namespace {

using Json = nlohmann::json;

// Thrown inside the parser only; ParseInputAsset turns it into the result's error.
struct AssetError {
    std::string message;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw AssetError{(where.empty() ? std::string() : where + ": ") + what};
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

void CheckKeys(const Json& object, const std::string& where,
               std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (const std::string_view a : allowed) {
            known = known || key == a;
        }
        if (!known) {
            std::string list;
            for (const std::string_view a : allowed) {
                list += (list.empty() ? "" : ", ") + std::string(a);
            }
            Fail(where, "unknown key " + Quoted(key) + " (allowed: " + list + ")");
        }
    }
}

const Json& RequireObject(const Json& value, const std::string& where) {
    if (!value.is_object()) {
        Fail(where, "must be an object");
    }
    return value;
}

const Json* Member(const Json& object, std::string_view key) {
    const auto it = object.find(key);
    return it != object.end() ? &*it : nullptr;
}

std::string OptionalString(const Json& object, std::string_view key, const std::string& where) {
    const Json* value = Member(object, key);
    if (value == nullptr) {
        return {};
    }
    if (!value->is_string()) {
        Fail(where, Quoted(key) + " must be a string");
    }
    return value->get<std::string>();
}

std::string RequiredName(const Json& object, const std::string& where) {
    const Json* value = Member(object, "name");
    if (value == nullptr) {
        Fail(where, "has no \"name\"");
    }
    if (!value->is_string() || value->get<std::string>().empty()) {
        Fail(where, "\"name\" must be a non-empty string");
    }
    return value->get<std::string>();
}

bool OptionalBool(const Json& object, std::string_view key, const std::string& where) {
    const Json* value = Member(object, key);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_boolean()) {
        Fail(where, Quoted(key) + " must be true or false");
    }
    return value->get<bool>();
}

const Json& RequiredArray(const Json& object, std::string_view key, const std::string& where) {
    const Json* value = Member(object, key);
    if (value == nullptr) {
        Fail(where, "has no " + Quoted(key) + " list");
    }
    if (!value->is_array()) {
        Fail(where, Quoted(key) + " must be a list");
    }
    return *value;
}

std::string Element(const std::string& where, std::string_view list, std::size_t index,
                    std::string_view name = {}) {
    std::string out =
        (where.empty() ? "" : where + ".") + std::string(list) + "[" + std::to_string(index) + "]";
    if (!name.empty()) {
        out += " " + Quoted(name);
    }
    return out;
}

std::string NameAt(const Json& element) {
    if (element.is_object()) {
        const Json* name = Member(element, "name");
        if (name != nullptr && name->is_string()) {
            return name->get<std::string>();
        }
    }
    return {};
}

std::vector<std::string> Groups(const Json& object, const std::string& where) {
    const Json* value = Member(object, "groups");
    std::vector<std::string> groups;
    if (value == nullptr) {
        return groups;
    }
    const auto add = [&groups](std::string_view text) {
        const auto first = text.find_first_not_of(' ');
        if (first == std::string_view::npos) {
            return;
        }
        groups.emplace_back(text.substr(first, text.find_last_not_of(' ') - first + 1));
    };
    if (value->is_string()) {
        const std::string text = value->get<std::string>();
        std::string_view rest = text;
        while (true) {
            const auto semicolon = rest.find(';');
            add(rest.substr(0, semicolon));
            if (semicolon == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(semicolon + 1);
        }
    } else if (value->is_array()) {
        for (const Json& g : *value) {
            if (!g.is_string() || g.get<std::string>().empty()) {
                Fail(where, "\"groups\" must hold non-empty strings");
            }
            add(g.get<std::string>());
        }
    } else {
        Fail(where, "\"groups\" must be a string or a list of strings");
    }
    return groups;
}

std::vector<InputProcessor> Processors(std::string_view text, const std::string& where) {
    std::string error;
    const auto calls = InputCall::ParseList(text, error);
    if (!calls) {
        Fail(where, "processors " + error);
    }
    std::vector<InputProcessor> processors;
    for (const InputCall& call : *calls) {
        auto processor = InputProcessor::Create(call, error);
        if (!processor) {
            Fail(where, error);
        }
        processors.push_back(*processor);
    }
    return processors;
}

InputBindingPath Path(const std::string& text, const std::string& where) {
    std::string error;
    auto parsed = InputBindingPath::Parse(text, error);
    if (!parsed) {
        Fail(where, "path " + Quoted(text) + " " + error);
    }
    return *std::move(parsed);
}

InputCompositePart Part(const std::string& name, std::size_t index, const Json& value,
                        const std::vector<std::string>& compositeGroups, const std::string& where) {
    InputCompositePart part{name, index, {}, {}};
    InputBindingSource& source = part.source;
    if (value.is_string()) {
        source.path = value.get<std::string>();
    } else if (value.is_object()) {
        CheckKeys(value, where, {"path", "id", "groups", "processors"});
        part.id = OptionalString(value, "id", where);
        const Json* path = Member(value, "path");
        if (path == nullptr || !path->is_string()) {
            Fail(where, "needs a \"path\" string");
        }
        source.path = path->get<std::string>();
        source.groups = Groups(value, where);
        source.processors = Processors(OptionalString(value, "processors", where), where);
    } else {
        Fail(where, "must be a path, an object with a \"path\", or a list of those");
    }
    source.parsed = Path(source.path, where);
    if (source.groups.empty()) {
        source.groups = compositeGroups;
    }
    return part;
}

InputBinding Binding(const Json& value, const std::string& actionInteractions,
                     const std::vector<InputProcessor>& actionProcessors, const std::string& where) {
    RequireObject(value, where);
    CheckKeys(value, where,
              {"name", "id", "path", "composite", "parts", "groups", "interactions", "processors"});
    InputBinding binding;
    binding.name = OptionalString(value, "name", where);
    binding.id = OptionalString(value, "id", where);
    const bool hasPath = Member(value, "path") != nullptr;
    const bool hasComposite = Member(value, "composite") != nullptr;
    if (hasPath == hasComposite) {
        Fail(where, "needs either a \"path\" or a \"composite\" (and not both)");
    }
    const std::vector<std::string> groups = Groups(value, where);
    if (hasPath) {
        if (Member(value, "parts") != nullptr) {
            Fail(where, "has \"parts\" but is not a composite");
        }
        binding.source.path = OptionalString(value, "path", where);
        binding.source.parsed = Path(binding.source.path, where);
        binding.source.groups = groups;
    } else {
        binding.compositeText = OptionalString(value, "composite", where);
        std::string error;
        const auto call = InputCall::Parse(binding.compositeText, error);
        if (!call) {
            Fail(where, "composite " + error);
        }
        binding.composite = InputComposite::Create(*call, error);
        if (!binding.composite) {
            Fail(where, error);
        }
        const Json* parts = Member(value, "parts");
        if (parts == nullptr || !parts->is_object() || parts->empty()) {
            Fail(where,
                 "composite " + Quoted(binding.compositeText) + " needs a \"parts\" object naming its parts");
        }
        for (const auto& [partName, partValue] : parts->items()) {
            const std::string partWhere = where + ".parts." + partName;
            const auto index = binding.composite->PartIndex(ToLowerAscii(partName));
            if (!index) {
                std::string names;
                for (std::size_t i = 0; i < binding.composite->PartCount(); ++i) {
                    names += (names.empty() ? "" : ", ") + std::string(binding.composite->PartName(i));
                }
                Fail(where, "composite " + Quoted(binding.compositeText) + " has no part " +
                                Quoted(partName) + " (its parts: " + names + ")");
            }
            if (partValue.is_array()) {
                if (partValue.empty()) {
                    Fail(partWhere, "is an empty list");
                }
                for (std::size_t i = 0; i < partValue.size(); ++i) {
                    binding.parts.push_back(Part(partName, *index, partValue[i], groups,
                                                 partWhere + "[" + std::to_string(i) + "]"));
                }
            } else {
                binding.parts.push_back(Part(partName, *index, partValue, groups, partWhere));
            }
        }
        for (std::size_t i = 0; i < binding.composite->PartCount(); ++i) {
            const bool bound = std::any_of(binding.parts.begin(), binding.parts.end(),
                                           [i](const InputCompositePart& p) { return p.index == i; });
            if (binding.composite->PartRequired(i) && !bound) {
                Fail(where, "composite " + Quoted(binding.compositeText) + " needs its part " +
                                Quoted(binding.composite->PartName(i)));
            }
        }
    }
    const Json* interactions = Member(value, "interactions");
    const std::string interactionText =
        interactions != nullptr ? OptionalString(value, "interactions", where) : actionInteractions;
    std::string error;
    const auto press = PressInteraction::FromList(interactionText, error);
    if (!press) {
        Fail(where, error);
    }
    binding.press = *press;
    binding.processors = Processors(OptionalString(value, "processors", where), where);
    binding.processors.insert(binding.processors.end(), actionProcessors.begin(), actionProcessors.end());
    return binding;
}

InputActionType ActionType(const Json& object, const std::string& where) {
    const Json* value = Member(object, "type");
    if (value == nullptr) {
        Fail(where, "has no \"type\" (Value, Button or PassThrough)");
    }
    const std::string text = value->is_string() ? value->get<std::string>() : std::string();
    if (EqualsNoCase(text, "value")) {
        return InputActionType::Value;
    }
    if (EqualsNoCase(text, "button")) {
        return InputActionType::Button;
    }
    if (EqualsNoCase(text, "passthrough")) {
        return InputActionType::PassThrough;
    }
    Fail(where, "unknown type " + value->dump() + " (expected Value, Button or PassThrough)");
}

InputActionDescription Action(const Json& value, const std::string& where) {
    RequireObject(value, where);
    CheckKeys(value, where,
              {"name", "id", "type", "expectedControlType", "initialStateCheck", "interactions", "processors",
               "bindings"});
    InputActionDescription action;
    action.name = RequiredName(value, where);
    action.id = OptionalString(value, "id", where);
    action.type = ActionType(value, where);
    action.expectedControlType = OptionalString(value, "expectedControlType", where);
    action.initialStateCheck = OptionalBool(value, "initialStateCheck", where);
    const std::string interactions = OptionalString(value, "interactions", where);
    if (std::string error; !PressInteraction::FromList(interactions, error)) {
        Fail(where, error);
    }
    const std::vector<InputProcessor> processors =
        Processors(OptionalString(value, "processors", where), where);
    if (Member(value, "bindings") != nullptr) {
        const Json& bindings = RequiredArray(value, "bindings", where);
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            action.bindings.push_back(Binding(bindings[i], interactions, processors,
                                              Element(where, "bindings", i, NameAt(bindings[i]))));
        }
    }
    const auto withPress = std::count_if(action.bindings.begin(), action.bindings.end(),
                                         [](const InputBinding& b) { return b.press.has_value(); });
    if (withPress != 0 && static_cast<std::size_t>(withPress) != action.bindings.size()) {
        Fail(where, "mixes bindings with and without an interaction; give all of them one, or none");
    }
    return action;
}

InputActionMapDescription Map(const Json& value, const std::string& where) {
    RequireObject(value, where);
    CheckKeys(value, where, {"name", "id", "actions"});
    InputActionMapDescription map;
    map.name = RequiredName(value, where);
    map.id = OptionalString(value, "id", where);
    const Json& actions = RequiredArray(value, "actions", where);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const std::string actionWhere = Element(where, "actions", i, NameAt(actions[i]));
        InputActionDescription action = Action(actions[i], actionWhere);
        for (const InputActionDescription& other : map.actions) {
            if (EqualsNoCase(other.name, action.name)) {
                Fail(actionWhere, "repeats the action name " + Quoted(action.name));
            }
        }
        map.actions.push_back(std::move(action));
    }
    return map;
}

InputControlScheme Scheme(const Json& value, const std::string& where) {
    RequireObject(value, where);
    CheckKeys(value, where, {"name", "bindingGroup", "devices"});
    InputControlScheme scheme;
    scheme.name = RequiredName(value, where);
    scheme.bindingGroup = OptionalString(value, "bindingGroup", where);
    if (scheme.bindingGroup.empty()) {
        scheme.bindingGroup = scheme.name;
    }
    if (Member(value, "devices") == nullptr) {
        return scheme;
    }
    const Json& devices = RequiredArray(value, "devices", where);
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const std::string deviceWhere = Element(where, "devices", i);
        InputControlSchemeDevice device;
        if (devices[i].is_string()) {
            device.path = devices[i].get<std::string>();
        } else if (devices[i].is_object()) {
            CheckKeys(devices[i], deviceWhere, {"path", "optional"});
            device.path = OptionalString(devices[i], "path", deviceWhere);
            device.optional = OptionalBool(devices[i], "optional", deviceWhere);
        } else {
            Fail(deviceWhere, "must be a device such as \"<Keyboard>\" or an object with a \"path\"");
        }
        std::string error;
        auto layout = InputBindingPath::ParseDevice(device.path, error);
        if (!layout) {
            Fail(deviceWhere, "device " + Quoted(device.path) + " " + error);
        }
        device.layout = *std::move(layout);
        scheme.devices.push_back(std::move(device));
    }
    return scheme;
}

InputAssetDescription Asset(const Json& root) {
    if (!root.is_object()) {
        Fail("", "the asset must be a JSON object");
    }
    CheckKeys(root, "asset", {"name", "maps", "controlSchemes"});
    InputAssetDescription asset;
    asset.name = OptionalString(root, "name", "asset");
    const Json& maps = RequiredArray(root, "maps", "asset");
    for (std::size_t i = 0; i < maps.size(); ++i) {
        const std::string where = Element("", "maps", i, NameAt(maps[i]));
        InputActionMapDescription map = Map(maps[i], where);
        for (const InputActionMapDescription& other : asset.maps) {
            if (EqualsNoCase(other.name, map.name)) {
                Fail(where, "repeats the map name " + Quoted(map.name));
            }
        }
        asset.maps.push_back(std::move(map));
    }
    if (Member(root, "controlSchemes") != nullptr) {
        const Json& schemes = RequiredArray(root, "controlSchemes", "asset");
        for (std::size_t i = 0; i < schemes.size(); ++i) {
            const std::string where = Element("", "controlSchemes", i, NameAt(schemes[i]));
            InputControlScheme scheme = Scheme(schemes[i], where);
            for (const InputControlScheme& other : asset.controlSchemes) {
                if (EqualsNoCase(other.name, scheme.name)) {
                    Fail(where, "repeats the control scheme name " + Quoted(scheme.name));
                }
            }
            asset.controlSchemes.push_back(std::move(scheme));
        }
    }
    return asset;
}

} // namespace

InputAssetParseResult ParseInputAsset(std::string_view json) {
    InputAssetParseResult result;
    JsonParseResult parsed = ParseJsonDocument(json, false);
    if (!parsed.Ok()) {
        result.error = "input asset is not valid JSON: " + parsed.error;
        return result;
    }
    const Json root = *std::move(parsed.json);
    try {
        result.asset = Asset(root);
    } catch (const AssetError& e) {
        result.error = "input asset: " + e.message;
    }
    return result;
}

} // namespace engine
