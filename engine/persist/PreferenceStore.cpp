#include "engine/persist/PreferenceStore.h"

#include "engine/platform/Log.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {

namespace {

using nlohmann::json;

constexpr int kFormat = 1;

// JSON has no NaN or infinities: such floats are written as these strings.
json FloatToJson(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return value;
}

std::optional<float> FloatFromJson(const json& value) {
    if (value.is_number()) {
        const auto number = value.get<double>();
        if (std::abs(number) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        return static_cast<float>(number);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == "Infinity") {
            return std::numeric_limits<float>::infinity();
        }
        if (text == "-Infinity") {
            return -std::numeric_limits<float>::infinity();
        }
    }
    return std::nullopt;
}

// Everything that can be wrong with the file's structure, as the reason to report.
class DamagedFile {
public:
    explicit DamagedFile(std::string reason) : reason_(std::move(reason)) {}
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

template <class Value> std::map<std::string, Value, std::less<>> ParsePreferences(const std::string& text) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        throw DamagedFile("not valid JSON");
    }
    if (!root.is_object()) {
        throw DamagedFile("the top level is not an object");
    }
    if (!root.contains("format") || root["format"] != kFormat) {
        throw DamagedFile("missing or unknown format number");
    }
    std::map<std::string, Value, std::less<>> values;
    const auto section = [&](const char* name, auto convert) {
        if (!root.contains(name)) {
            return;
        }
        const json& entries = root[name];
        if (!entries.is_object()) {
            throw DamagedFile(std::string("section '") + name + "' is not an object");
        }
        for (const auto& [key, value] : entries.items()) {
            auto converted = convert(value);
            if (!converted) {
                throw DamagedFile("key '" + key + "' in section '" + name + "' has a bad value");
            }
            if (!values.emplace(key, std::move(*converted)).second) {
                throw DamagedFile("key '" + key + "' appears in more than one section");
            }
        }
    };
    section("int", [](const json& value) -> std::optional<Value> {
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return Value(std::in_place_type<int>, static_cast<int>(number));
            }
        } else if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                return Value(std::in_place_type<int>, static_cast<int>(number));
            }
        }
        return std::nullopt;
    });
    section("float", [](const json& value) -> std::optional<Value> {
        if (const auto number = FloatFromJson(value)) {
            return Value(std::in_place_type<float>, *number);
        }
        return std::nullopt;
    });
    section("string", [](const json& value) -> std::optional<Value> {
        if (value.is_string()) {
            return Value(std::in_place_type<std::string>, value.get<std::string>());
        }
        return std::nullopt;
    });
    return values;
}

} // namespace

PreferenceStore::PreferenceStore(DataFolder folder) : folder_(std::move(folder)) {
    Load();
}

void PreferenceStore::Load() {
    // Nothing writes the file yet: a temporary file of it was left by a save cut off by a crash.
    folder_.RemoveStaleTemporaries(kFileName);
    const FileReadResult read = folder_.Read(kFileName, kMaxFileBytes);
    std::string damage;
    switch (read.status) {
    case FileReadResult::Status::Missing:
        return;
    case FileReadResult::Status::NotAFile:
    case FileReadResult::Status::Failed:
        // What the file holds is unknown: writing over it could lose every setting for good.
        leftAlone_ = true;
        Log::Error("Preferences: cannot read " + std::string(kFileName) + " (" + read.error +
                   "); it is left alone and the preferences are not saved this session");
        return;
    case FileReadResult::Status::TooLarge:
        damage = "far larger than any preferences";
        break;
    case FileReadResult::Status::Ok:
        try {
            values_ = ParsePreferences<Value>(
                std::string(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
            return;
        } catch (const DamagedFile& damaged) {
            damage = damaged.Reason();
        }
        break;
    }
    const auto copy = folder_.CopyAside(kFileName, "damaged");
    Log::Error("Preferences: " + std::string(kFileName) + " is damaged (" + damage + "); " +
               (copy ? "kept it as " + *copy : std::string("could not keep a copy")) +
               "; starting with empty preferences");
    values_.clear();
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        dirty_ = true;
    } else if (found->second != value) {
        found->second = std::move(value);
        dirty_ = true;
    }
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, Value(std::in_place_type<int>, value));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, Value(std::in_place_type<float>, value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, Value(std::in_place_type<std::string>, value));
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    const int* value = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto found = values_.find(key);
    const float* value = found == values_.end() ? nullptr : std::get_if<float>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values_.find(key);
    const std::string* value = found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
        dirty_ = true;
    }
}

void PreferenceStore::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        dirty_ = true;
    }
}

bool PreferenceStore::Save() {
    if (leftAlone_) {
        return false;
    }
    json ints = json::object();
    json floats = json::object();
    json strings = json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            ints[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            floats[key] = FloatToJson(*f);
        } else {
            strings[key] = std::get<std::string>(value);
        }
    }
    const json root = {{"format", kFormat}, {"int", ints}, {"float", floats}, {"string", strings}};
    // Keys and values may hold any bytes; invalid UTF-8 is replaced rather than failing the save.
    const std::string text = root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    if (!folder_.WriteAtomicText(kFileName, text)) {
        Log::Error("Preferences: could not save " + std::string(kFileName));
        return false;
    }
    dirty_ = false;
    return true;
}

} // namespace engine
