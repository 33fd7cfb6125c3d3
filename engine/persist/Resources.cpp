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

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    const auto full = ResolveInside(root_, path);
    if (!full) {
        Log::Error("Resources: refused path '" + std::string(path) +
                   "': it must be relative and stay inside " + root_.string());
        return std::nullopt;
    }
    const FileReadResult result = ReadWholeFile(*full);
    switch (result.status) {
    case FileReadResult::Status::Ok:
        return std::string(reinterpret_cast<const char*>(result.bytes.data()), result.bytes.size());
    case FileReadResult::Status::Missing:
        Log::Warning("Resources: '" + std::string(path) + "' not found in " + root_.string());
        return std::nullopt;
    case FileReadResult::Status::NotAFile:
    case FileReadResult::Status::TooLarge:
    case FileReadResult::Status::Failed:
        Log::Warning("Resources: " + result.error);
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) const {
    const std::string file = std::string(path) + ".json";
    const auto text = LoadText(file);
    if (!text) {
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(*text, nullptr, true, true);
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("Resources: '" + file + "' is not valid JSON: " + error.what());
        return std::nullopt;
    }
}

bool Resources::Exists(std::string_view path) const {
    const auto full = ResolveInside(root_, path);
    std::error_code ec;
    return full && std::filesystem::is_regular_file(*full, ec);
}

} // namespace engine
