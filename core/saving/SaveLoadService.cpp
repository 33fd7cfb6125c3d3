#include "core/saving/SaveLoadService.h"

namespace vexium {

bool SaveLoadService::IsCreatingNewInformationNecessary(engine::World& world, std::string_view path) {
    return !world.Data().Exists(path) || !IsPathOverwritten(world, path);
}

bool SaveLoadService::KeepUnreadableFile(const engine::DataFolder& folder, std::string_view relativePath,
                                         std::string_view reason) {
    const auto copy = folder.CopyAside(relativePath, kDamagedCopySuffix);
    if (!copy) {
        engine::Log::Error("Save file \"" + std::string(relativePath) + "\" cannot be read (" +
                           std::string(reason) +
                           ") and no copy of it could be kept; it is left alone and not saved this session");
        return false;
    }
    engine::Log::Warning("Save file \"" + std::string(relativePath) + "\" cannot be read (" +
                         std::string(reason) + "); kept a copy as \"" + *copy + "\" before it is replaced");
    return true;
}

bool SaveLoadService::IsPathOverwritten(engine::World& world, std::string_view path) {
    return world.Prefs().GetInt(path, 0) == 1;
}

void SaveLoadService::RestoreMark(engine::World& world, std::string_view path) {
    engine::Log::Warning("Save file \"" + std::string(path) +
                         "\" had lost its mark in the preferences; it reads as its record, so it is kept and "
                         "its mark restored");
    MarkPathAsOverwritten(world, path);
}

void SaveLoadService::ReportBlockedFile(std::string_view path, std::string_view reason) {
    engine::Log::Error("Save file \"" + std::string(path) + "\" cannot be read for now (" +
                       std::string(reason) + "); it is left alone and not saved this session");
}

bool SaveLoadService::MarkPathAsOverwritten(engine::World& world, std::string_view path) {
    world.Prefs().SetInt(path, 1);
    // Written at once: a mark that lives only in memory would be gone after a crash, and the next start
    // would have to restore it.
    return world.Prefs().Save();
}

} // namespace vexium
