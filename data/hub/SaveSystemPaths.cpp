#include "data/hub/SaveSystemPaths.h"

#include "data/hub/AuthConnectionProvider.h"

namespace vexium {

std::string SaveSystemPaths::PlayerExperienceSavePath(engine::World& world) {
    return "ExperienceData" + AuthConnectionProvider::GetLastAuthProvider(world) + ".dat";
}

std::string SaveSystemPaths::LocationsSavePath(engine::World& world) {
    return "LocationsData_" + AuthConnectionProvider::GetLastAuthProvider(world) + ".dat";
}

} // namespace vexium
