#pragma once

#include "engine/persist/DataFolder.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The key-value preference store: small settings and marks that outlive the process. Each key holds
// one int, float or string; setting a value of another type replaces it. A Get of a missing key, or
// of a key that holds another type, returns the default. Changes stay in memory until Save().
//
// The values live in "prefs.json" in the data folder, loaded at construction. A file that cannot be
// understood is copied aside (so nothing is lost for good), logged as an error, and the store starts
// empty. A file that cannot be read at all for now (permissions, an I/O error, a folder in its place)
// is left alone: the store starts empty and never saves in this session.
class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "prefs.json";
    // Far above what the game's settings and marks take: a larger file is damage.
    static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

    explicit PreferenceStore(DataFolder folder);

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value atomically; on failure (logged) the file keeps its last saved content and the
    // store stays dirty. Refused, without a word, while the file is left alone.
    bool Save();
    // Whether there are changes that Save() has not written yet.
    bool IsDirty() const { return dirty_; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(std::string_view key, Value value);

    DataFolder folder_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool leftAlone_ = false;
};

} // namespace engine
