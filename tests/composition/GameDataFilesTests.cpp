// Which folders can serve as the game's assets folder.

#include "composition/GameDataFiles.h"
#include "engine/persist/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempFolder.h"

using namespace vexium;

namespace {

// The later tests damage copies of this same folder, so a failure here puts their starting point
// in doubt too.
TEST(GameDataFiles, TheShippedFolderServes) {
    EXPECT_EQ(CheckGameDataFolder(engine::Resources::BuiltInRoot()), "");
}

// Takes a copy apart step by step, so the shipped folder stays whole: first one file goes, then
// all of Data, then the folder itself, and last a plain file stands at its path. Each step builds
// on the one before, so their order matters.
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
    // The unnamed stream closes at the end of the statement, so the file is there when the check
    // runs.
    std::ofstream(copy) << "a file";
    EXPECT_EQ(CheckGameDataFolder(copy), "not a folder");
}

TEST(GameDataFiles, ADamagedInputActionsFileIsRefusedNamingTheFileAndTheReason) {
    const test_support::TempFolder temp;
    const std::filesystem::path copy = temp.Path() / "assets";
    std::filesystem::copy(engine::Resources::BuiltInRoot(), copy, std::filesystem::copy_options::recursive);
    const std::filesystem::path actions = copy / "Input" / "VexiumInputActions.json";
    std::ifstream shippedFile(actions, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. Binary mode
    // keeps the bytes exact for the restore at the end.
    const std::string shipped((std::istreambuf_iterator<char>(shippedFile)),
                              std::istreambuf_iterator<char>());
    shippedFile.close();
    struct Case {
        std::string text;
        const char* says;
    };
    // The cases go from text that fails as a whole to sound JSON with the wrong content. 1e309 is
    // well formed but beyond the range of a double, whose largest value is about 1.8e308. The
    // later ones give maps as a string, a map name as a number, no maps, and a Player map that has
    // Move but not ScreenTouch.
    const Case cases[] = {
        {"", ""},
        {shipped.substr(0, shipped.size() / 2), ""},
        {"null", ""},
        {"1e309", ""},
        {R"({"maps": "Player"})", "maps"},
        {R"({"maps": [{"name": 7, "actions": []}]})", "name"},
        {R"({"maps": []})", "has no map Player"},
        {R"({"maps": [{"name": "Player", "actions": [{"name": "Move", "type": "Value"}]}]})",
         "has no action ScreenTouch"},
    };
    for (const Case& c : cases) {
        // Cut to 60 characters, since one case carries half of the shipped file.
        SCOPED_TRACE(c.text.substr(0, 60));
        std::ofstream(actions, std::ios::binary | std::ios::trunc) << c.text;
        const std::string problem = CheckGameDataFolder(copy);
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix.
        EXPECT_EQ(problem.rfind("Input/VexiumInputActions.json is not sound: ", 0), 0u) << problem;
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
    }
    // With the original bytes back, the same folder has to pass again, which shows that the text
    // alone caused the refusals.
    std::ofstream(actions, std::ios::binary | std::ios::trunc) << shipped;
    EXPECT_EQ(CheckGameDataFolder(copy), "");
}

} // namespace
