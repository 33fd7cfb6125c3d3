// The hero's base stats file: a bad number is refused with an error naming the file and the field.

#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "hero/HeroStatsSO.h"

#include <gtest/gtest.h>

#include <string>

#include "support/BadAssetFile.h"
#include "support/TempFolder.h"

using namespace vexium;

namespace {

TEST(HeroStatsFile, ABadNumberIsAnErrorNamingTheFileAndTheFieldAndTheDefaultsStay) {
    // pointer is the place of the number in the JSON file and value is raw JSON text, so a case
    // can hold numbers that no C++ literal could. field and says must both turn up in the error.
    struct Case {
        const char* pointer;
        const char* value;
        const char* field;
        const char* says;
    };
    // Each row fails at a different limit: 1e72 is beyond an int, 1e309 beyond a double, 1e300
    // fits a double but not a float, whose largest value is about 3.4e38, and true is no number.
    const Case cases[] = {
        {"/maxHP", "1e72", "maxHP", "must be a whole number"},
        {"/armor", "1e309", "armor", "number overflow"},
        {"/moveSpeed", "1e300", "moveSpeed", "fits a float"},
        {"/afterReviveSpeedModifier", "true", "afterReviveSpeedModifier", "must be a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value);
        const test_support::TempFolder root;
        test_support::WriteAssetWithValue(root.Path(), "Data/HeroStats", c.pointer, c.value);
        // Opened after the file is written and anew for each case, so the single expected line
        // comes from this Load.
        const engine::LogCapture log(engine::LogCapture::Echo::Off);

        const HeroStatsSO stats = HeroStatsSO::Load(engine::Resources(root.Path()));

        // maxHP is compared even when the bad number sits in another field.
        EXPECT_EQ(stats.MaxHP(), HeroStatsSO().MaxHP());
        ASSERT_EQ(log.Lines().size(), 1U);
        const std::string text = log.Lines().front().text;
        EXPECT_EQ(log.Lines().front().level, engine::LogLevel::Error);
        EXPECT_NE(text.find("Data/HeroStats.json"), std::string::npos) << text;
        EXPECT_NE(text.find(c.field), std::string::npos) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
    }
}

} // namespace
