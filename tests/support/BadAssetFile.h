#pragma once

#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace test_support {

// Writes the game's own data file `path` (as Resources names it, "Data/Weapons") into the assets
// folder `root`, with the value at the JSON pointer `field` replaced by the raw text `value`, which
// may be one no JSON library writes ("1e309").
inline void WriteAssetWithValue(const std::filesystem::path& root, const std::string& path,
                                const std::string& field, const std::string& value) {
    const engine::Resources shipped(engine::Resources::BuiltInRoot());
    std::optional<nlohmann::json> document = shipped.LoadJson(path);
    if (!document) {
        throw std::runtime_error("no shipped data file " + path);
    }
    const std::string marker = "@@value@@";
    document->at(nlohmann::json::json_pointer(field)) = marker;
    std::string text = document->dump(2);
    text.replace(text.find("\"" + marker + "\""), marker.size() + 2, value);
    const std::filesystem::path file = root / engine::Resources::JsonFileOf(path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The shipped data file at `path`, copied under `root` unchanged.
inline void CopyShippedAsset(const std::filesystem::path& root, const std::string& path) {
    const std::filesystem::path from = engine::Resources::BuiltInRoot() / engine::Resources::JsonFileOf(path);
    const std::filesystem::path to = root / engine::Resources::JsonFileOf(path);
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

} // namespace test_support
