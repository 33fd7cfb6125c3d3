#include "data/hub/AuthConnectionProvider.h"

#include "core/services/GameInstance.h"
#include "engine/platform/Log.h"
#include "online/platform/NetworkConnectionHelper.h"

#include <array>
#include <map>

namespace vexium {

namespace {

// The name starts of every save file that carries the provider word.
constexpr std::array<std::string_view, 10> kSaveFilePrefixes = {
    "DataController",     "AugmentDataController", "WeaponDataController",  "EnergyDataController",
    "ShopDataController", "EvolveData_",           "DailyWeeklyTasksData_", "MonthlyLoginData_",
    "LocationsData_",     "ExperienceData",
};

// The word chosen for each data folder in the current game instance, by the folder's root.
struct ChosenProviders {
    std::map<std::string, std::string, std::less<>> byRoot;
};

std::string ChooseProvider(engine::World& world) {
    const bool online = NetworkConnectionHelper::HasNetworkConnection(world.Net());
    const std::string_view current =
        online ? AuthConnectionProvider::kOnlineProvider : AuthConnectionProvider::kOfflineProvider;
    const std::string_view other =
        online ? AuthConnectionProvider::kOfflineProvider : AuthConnectionProvider::kOnlineProvider;
    if (!AuthConnectionProvider::IsSaveFileSetPresent(world.Data(), current) &&
        AuthConnectionProvider::IsSaveFileSetPresent(world.Data(), other)) {
        engine::Log::Warning("Save files: there are no \"" + std::string(current) +
                             "\" files, so this session goes on with the \"" + std::string(other) + "\" set");
        return std::string(other);
    }
    return std::string(current);
}

} // namespace

std::string AuthConnectionProvider::GetLastAuthProvider(engine::World& world) {
    auto& providers = GameInstance::Current().Part<ChosenProviders>().byRoot;
    const std::string root = world.Data().Root().string();
    const auto found = providers.find(root);
    if (found != providers.end()) {
        return found->second;
    }
    return providers.emplace(root, ChooseProvider(world)).first->second;
}

std::vector<std::string> AuthConnectionProvider::SaveFileNamesOfBothSets() {
    std::vector<std::string> names;
    for (const std::string_view provider : {kOnlineProvider, kOfflineProvider}) {
        for (const std::string_view prefix : kSaveFilePrefixes) {
            names.push_back(std::string(prefix) + std::string(provider) + ".dat");
        }
    }
    return names;
}

bool AuthConnectionProvider::IsSaveFileSetPresent(const engine::DataFolder& folder,
                                                  std::string_view provider) {
    for (const std::string_view prefix : kSaveFilePrefixes) {
        if (folder.Exists(std::string(prefix) + std::string(provider) + ".dat")) {
            return true;
        }
    }
    return false;
}

} // namespace vexium
