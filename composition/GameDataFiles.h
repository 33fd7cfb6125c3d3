#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vexium {

// The data files (paths inside an assets folder) that the game reads at start: without any of them
// some part of the game cannot work.
std::vector<std::string> GameDataFiles();

// What keeps `folder` from serving as the game's assets folder: it is not there, it is not a
// folder, it lacks some of GameDataFiles() (named), or its input actions file is not sound (named,
// with the reason). Empty when it will do.
std::string CheckGameDataFolder(const std::filesystem::path& folder);

} // namespace vexium
