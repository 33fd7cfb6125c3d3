// The one loader of the game's data files: a file that cannot be used gives nothing, so that its
// owner takes its defaults, and one error line that names the owner, the file, the field and what the
// game does without the file.

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/JsonValue.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using vexium::LoadDataFile;

namespace {

struct Sample {
    int count = 0;

    static Sample FromJson(const nlohmann::json& json) {
        return {engine::JsonValue(json)["count"].IntIn(1, 10)};
    }
};

constexpr const char* kPath = "Data/Sample";

void WriteSample(const std::filesystem::path& root, const std::string& text) {
    std::filesystem::create_directories(root / "Data");
    std::ofstream(root / "Data" / "Sample.json", std::ios::binary) << text;
}

TEST(DataFileLoader, AFileThatCannotBeUsedGivesNothingAndOneLineThatSaysWhy) {
    struct Case {
        const char* name;
        std::optional<std::string> text; // no file at all when empty
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {"missing", std::nullopt, {"Samples: could not be read: ", "Data/Sample"}},
        {"not JSON", "{\"count\": ", {"Samples: could not be read: ", "Data/Sample.json", "not valid JSON"}},
        {"out of range",
         R"({"count": 0})",
         {"Samples: 'Data/Sample.json' is refused: ", "count: must be from 1"}},
        {"wrong type", R"({"count": "three"})", {"Samples: 'Data/Sample.json' is refused: ", "count"}},
        {"field missing", R"({"amount": 3})", {"Samples: 'Data/Sample.json' is refused: ", "count"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test_support::TempFolder root;
        if (c.text) {
            WriteSample(root.Path(), *c.text);
        }
        const engine::LogCapture log(engine::LogCapture::Echo::Off);

        const std::optional<Sample> loaded = LoadDataFile<Sample>(engine::Resources(root.Path()), kPath,
                                                                  {"Samples", "the samples stay empty"});

        EXPECT_FALSE(loaded.has_value());
        ASSERT_EQ(log.Lines().size(), 1U);
        const engine::LogLine line = log.Lines().front();
        EXPECT_EQ(line.level, engine::LogLevel::Error);
        EXPECT_EQ(line.text.rfind(c.says.front(), 0), 0U) << line.text;
        for (const std::string& part : c.says) {
            EXPECT_NE(line.text.find(part), std::string::npos) << part << " in " << line.text;
        }
        const std::string without = "; the samples stay empty";
        ASSERT_GE(line.text.size(), without.size());
        EXPECT_EQ(line.text.substr(line.text.size() - without.size()), without) << line.text;
    }
}

// An owner that names no consequence ends its line with the reason, and a sound file logs nothing.
TEST(DataFileLoader, AnOwnerByNameAloneEndsTheLineWithTheReason) {
    const test_support::TempFolder root;
    WriteSample(root.Path(), R"({"count": 11})");
    {
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        EXPECT_FALSE(LoadDataFile<Sample>(engine::Resources(root.Path()), kPath, "Samples").has_value());
        ASSERT_EQ(log.Lines().size(), 1U);
        const std::string text = log.Lines().front().text;
        EXPECT_EQ(text.find("; "), std::string::npos) << text;
        EXPECT_NE(text.find("count: must be from 1 to 10"), std::string::npos) << text;
    }
    WriteSample(root.Path(), R"({"count": 7})");
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    const std::optional<Sample> loaded =
        LoadDataFile<Sample>(engine::Resources(root.Path()), kPath, "Samples");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->count, 7);
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
