// Every data file under assets/ has a loader that checks its fields (the one the asset fuzz target
// feeds arbitrary text), and each loader takes the shipped file as it is.

#include "core/input/VexiumInputActions.h"
#include "engine/persist/Resources.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Log.h"
#include "fuzz/AssetLoaderTable.h"

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace {

// The desktop front end's own tables, read and checked there (tests/desktop), and fuzzed with the rest.
const std::set<std::string> kDesktopTables = {"Looks/Looks", "Audio/Tones"};

TEST(DataFileLoaders, EveryShippedDataFileHasALoaderThatTakesIt) {
    const engine::LogCapture log(engine::LogCapture::Echo::Off, engine::LogLevel::Warning);
    const std::filesystem::path root = engine::Resources::BuiltInRoot();
    const engine::Resources assets(root);
    std::set<const asset_fuzz::AssetLoader*> used;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        ++files;
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
        std::string name = relative.generic_string();
        SCOPED_TRACE(name);
        if (relative.extension() == ".txt") {
            const std::optional<std::string> script = assets.LoadText(name);
            ASSERT_TRUE(script.has_value());
            EXPECT_TRUE(engine::InputScript::Parse(*script).Ok());
            continue;
        }
        ASSERT_EQ(relative.extension(), ".json") << "a data file of a kind nothing reads";
        if (name == vexium::VexiumInputActions::kAssetPath) {
            EXPECT_EQ(vexium::VexiumInputActions::CheckAsset(*assets.LoadText(name)), "");
            continue;
        }
        name.resize(name.size() - std::string(".json").size());
        if (kDesktopTables.contains(name)) {
            continue;
        }
        const asset_fuzz::AssetLoader* const loader = asset_fuzz::LoaderOf(name);
        ASSERT_NE(loader, nullptr) << "no loader reads it";
        used.insert(loader);
        const engine::JsonParseResult read = assets.ReadJson(name);
        ASSERT_TRUE(read.Ok()) << read.error;
        try {
            loader->load(*read.json, relative.stem().string());
        } catch (const std::exception& error) {
            ADD_FAILURE() << "refused: " << error.what();
        }
    }
    EXPECT_GT(files, 100);
    EXPECT_EQ(used.size(), asset_fuzz::AssetLoaders().size())
        << "an entry of the table reads no shipped file";
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

} // namespace
