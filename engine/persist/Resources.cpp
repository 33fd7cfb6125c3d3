#include "engine/persist/Resources.h"

#include "engine/persist/FileIo.h"
#include "engine/persist/RelativePath.h"
#include "engine/platform/Log.h"

namespace engine {

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path Resources::BuiltInRoot() {
#ifdef VEXIUM_ASSET_DIR
    return VEXIUM_ASSET_DIR;
#else
    return "assets";
#endif
}

std::string Resources::JsonFileOf(std::string_view path) {
    return std::string(path) + ".json";
}

std::optional<std::string> Resources::ReadText(std::string_view path, std::string& error) const {
    const auto full = ResolveInside(root_, path);
    if (!full) {
        Log::Error("Resources: refused path '" + std::string(path) +
                   "': it must be relative and stay inside " + root_.string());
        error = "'" + std::string(path) + "' is not a path inside " + root_.string();
        return std::nullopt;
    }
    const FileReadResult result = ReadWholeFile(*full, kMaxFileBytes);
    switch (result.status) {
    case FileReadResult::Status::Ok:
        return std::string(reinterpret_cast<const char*>(result.bytes.data()), result.bytes.size());
    case FileReadResult::Status::Missing:
        error = "'" + std::string(path) + "' not found in " + root_.string();
        return std::nullopt;
    case FileReadResult::Status::NotAFile:
    case FileReadResult::Status::TooLarge:
    case FileReadResult::Status::Failed:
        error = result.error;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    std::string error;
    std::optional<std::string> text = ReadText(path, error);
    if (!text && !error.empty()) {
        Log::Warning("Resources: " + error);
    }
    return text;
}

JsonParseResult Resources::ReadJson(std::string_view path) const {
    const std::string file = JsonFileOf(path);
    std::string error;
    const std::optional<std::string> text = ReadText(file, error);
    if (!text) {
        return {std::nullopt, error};
    }
    JsonParseResult parsed = ParseJsonDocument(*text, true);
    if (!parsed.Ok()) {
        parsed.error = "'" + file + "' is not valid JSON: " + parsed.error;
    }
    return parsed;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) const {
    JsonParseResult read = ReadJson(path);
    if (!read.Ok()) {
        Log::Warning("Resources: " + read.error);
    }
    return std::move(read.json);
}

bool Resources::Exists(std::string_view path) const {
    const auto full = ResolveInside(root_, path);
    std::error_code ec;
    return full && std::filesystem::is_regular_file(*full, ec);
}

} // namespace engine
