// Which folders can serve as the game's assets folder.

#include "composition/GameDataFiles.h"
#include "engine/persist/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

using namespace vexium;

namespace {

TEST(GameDataFiles, TheShippedFolderServes) {
    EXPECT_EQ(CheckGameDataFolder(engine::Resources::BuiltInRoot()), "");
}

TEST(GameDataFiles, AFolderWithoutTheDataIsRefusedNamingWhatItLacks) {
    const test_support::TempFolder temp;
    const std::filesystem::path copy = temp.Path() / "assets";
    std::filesystem::copy(engine::Resources::BuiltInRoot(), copy, std::filesystem::copy_options::recursive);
    std::filesystem::remove(copy / "Data" / "Weapons.json");
    EXPECT_EQ(CheckGameDataFolder(copy), "not the game's data folder: it lacks Data/Weapons.json");

    std::filesystem::remove_all(copy / "Data");
    EXPECT_NE(CheckGameDataFolder(copy).find("more"), std::string::npos) << CheckGameDataFolder(copy);

    std::filesystem::remove_all(copy);
    EXPECT_EQ(CheckGameDataFolder(copy), "there is no such folder");
    std::ofstream(copy) << "a file";
    EXPECT_EQ(CheckGameDataFolder(copy), "not a folder");
}

} // namespace
