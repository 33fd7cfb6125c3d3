// A weapon config file with a bad number is refused with an error naming the file and the field.

#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "weapons/WeaponSO.h"

#include <gtest/gtest.h>

#include <string>

#include "support/BadAssetFile.h"
#include "support/TempFolder.h"

using namespace vexium;

namespace {

TEST(WeaponConfigFile, ABadNumberIsAnErrorNamingTheFileAndTheField) {
    // The pointer is the JSON path of the field, the value is written into the file as raw text,
    // and the last member is what the error must contain.
    struct Case {
        const char* pointer;
        const char* value;
        const char* says;
    };
    // Each value fails differently: 1e72 is too large for an integer, 4.5 has a fraction, 1e309
    // exceeds even a double, and 1e39 fits a double but not a float, whose limit is about 3.4e38.
    const Case cases[] = {
        {"/clipSize", "1e72", "clipSize: must be a whole number"},
        {"/attackDamage", "4.5", "attackDamage: must be a whole number"},
        {"/rpm", "1e309", "rpm (line"},
        {"/reloadTime", "1e39", "reloadTime: must be a number that fits a float"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pointer) + " = " + c.value);
        const test_support::TempFolder root;
        test_support::WriteAssetWithValue(root.Path(), "Weapons/Rifle", c.pointer, c.value);
        const engine::LogCapture log(engine::LogCapture::Echo::Off);

        EXPECT_EQ(WeaponSO::Load(engine::Resources(root.Path()), "Rifle", {}), nullptr);

        // One bad field gives exactly one line, and the assertion also protects the front() call
        // below from an empty list.
        ASSERT_EQ(log.Lines().size(), 1U);
        const std::string text = log.Lines().front().text;
        EXPECT_NE(text.find("Weapons/Rifle.json"), std::string::npos) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
    }
}

} // namespace
