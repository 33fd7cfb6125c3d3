#pragma once

#include "engine/core/World.h"

#include <string>

namespace vexium {

// The relative names of the savable files that carry the save-file provider word.
class SaveSystemPaths {
public:
    SaveSystemPaths() = delete;

    // "ExperienceData" + provider word + ".dat", with no separator: ExperienceDataplayGames.dat.
    static std::string PlayerExperienceSavePath(engine::World& world);
    // "LocationsData_" + provider word + ".dat".
    static std::string LocationsSavePath(engine::World& world);
};

} // namespace vexium
