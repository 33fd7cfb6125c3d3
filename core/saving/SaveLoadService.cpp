#include "core/saving/SaveLoadService.h"

namespace vexium {

bool SaveLoadService::IsCreatingNewInformationNecessary(engine::World& world, std::string_view path) {
    return !world.Data().Exists(path) || world.Prefs().GetInt(path, 0) != 1;
}

bool SaveLoadService::KeepUnreadableFile(const engine::DataFolder& folder, std::string_view relativePath,
                                         std::string_view reason) {
    const auto copy = folder.CopyAside(relativePath, kDamagedCopySuffix);
    if (!copy) {
        engine::Log::Error("Save file \"" + std::string(relativePath) + "\" cannot be read (" +
                           std::string(reason) + ") and no copy of it could be kept");
        return false;
    }
    engine::Log::Warning("Save file \"" + std::string(relativePath) + "\" cannot be read (" +
                         std::string(reason) + "); kept a copy as \"" + *copy + "\" before it is replaced");
    return true;
}

bool SaveLoadService::MarkPathAsOverwritten(engine::World& world, std::string_view path) {
    world.Prefs().SetInt(path, 1);
    // Written at once: a mark that lives only in memory would make the file count as absent after a
    // crash, and its owner would write defaults over it at the next start.
    return world.Prefs().Save();
}

} // namespace vexium
