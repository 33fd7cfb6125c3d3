#include "core/types/ItemTier.h"
#include "core/utilities/ArgumentException.h"
#include "core/utilities/EnumExtensions.h"
#include "core/utilities/NumberExtensions.h"
#include "core/utilities/QuaternionExtension.h"
#include "core/utilities/TierColor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

using namespace vexium;

namespace {

struct FormatCase {
    int num;
    const char* text;
};

TEST(NumberExtensions, FormatNumber) {
    const std::vector<FormatCase> cases = {
        {0, "0"},
        {7, "7"},
        {9999, "9999"},
        {-500, "-500"},
        {-123456, "-123456"},
        {10000, "10K"},
        {10049, "10K"},
        {10050, "10.1K"},
        {12345, "12.3K"},
        {12350, "12.4K"},
        {99949, "99.9K"},
        {99950, "100K"},
        {99999, "100K"},
        {100000, "100K"},
        {123456, "123K"},
        {999999, "999K"},
        {1234567, "1234K"},
        {9999999, "9999K"},
        {10000000, "10KK"},
        {12345678, "12.3KK"},
        {100000000, "100KK"},
        {std::numeric_limits<int>::max(), "2147KK"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(NumberExtensions::FormatNumber(c.num), c.text) << c.num;
    }
}

// A number format with a decimal comma and digit grouping, as some machines have.
class CommaDecimal : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberExtensions, FormatNumberIgnoresTheMachineLocale) {
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string thousands = NumberExtensions::FormatNumber(12345);
    const std::string plain = NumberExtensions::FormatNumber(9999);
    std::locale::global(previous);

    EXPECT_EQ(thousands, "12.3K");
    EXPECT_EQ(plain, "9999");
}

struct FacingCase {
    engine::Vector2 direction;
    float zDegrees; // in [0, 360)
};

TEST(QuaternionExtension, LookTowardsDirection2DTurnsUpTowardsTheDirection) {
    const std::vector<FacingCase> cases = {
        {{0.0f, 1.0f}, 0.0f},    {{1.0f, 0.0f}, 270.0f}, {{-1.0f, 0.0f}, 90.0f},
        {{0.0f, -1.0f}, 180.0f}, {{3.0f, 3.0f}, 315.0f}, {{0.0f, 5.0f}, 0.0f},
    };
    for (const FacingCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.direction.x << "," << c.direction.y);
        const engine::Quaternion rotation = QuaternionExtension::LookTowardsDirection2D(c.direction);
        const engine::Vector3 up = rotation * engine::Vector3::Up();
        const engine::Vector2 expected = c.direction.Normalized();
        EXPECT_NEAR(up.x, expected.x, 1e-5f);
        EXPECT_NEAR(up.y, expected.y, 1e-5f);
        EXPECT_NEAR(up.z, 0.0f, 1e-5f);
        const float offBy = std::fmod(rotation.EulerAngles().z - c.zDegrees + 540.0f, 360.0f) - 180.0f;
        EXPECT_NEAR(offBy, 0.0f, 1e-3f);
    }
}

TEST(TierColor, GetTierColorOfEachTier) {
    EXPECT_EQ(TierColor::GetTierColor(ItemTier::Common), "#B2CBCF");
    EXPECT_EQ(TierColor::GetTierColor(ItemTier::Rare), "#7DE202");
    EXPECT_EQ(TierColor::GetTierColor(ItemTier::Epic), "#CB35EB");
    EXPECT_EQ(TierColor::GetTierColor(ItemTier::Legendary), "#FBDB0A");
}

TEST(TierColor, OtherValuesFailNamingTheParameterAndTheValue) {
    for (const int raw : {4, -1, 100}) {
        try {
            TierColor::GetTierColor(static_cast<ItemTier>(raw));
            ADD_FAILURE() << "no error for " << raw;
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "type");
            EXPECT_EQ(e.ActualValue(), raw);
        }
    }
}

enum class Caliber { Light = 0, Heavy = 5, HeavyPlus = 6 };

} // namespace

namespace vexium {
template <> struct EnumNames<Caliber> {
    static constexpr EnumNameEntry<Caliber> entries[] = {
        {Caliber::Light, "Light"},
        {Caliber::Heavy, "Heavy"},
        {Caliber::HeavyPlus, "HeavyPlus"},
    };
};
} // namespace vexium

namespace {

TEST(EnumExtensions, ParseEnumFindsTheValueByItsExactName) {
    EXPECT_EQ(EnumExtensions::ParseEnum<Caliber>("Light"), Caliber::Light);
    EXPECT_EQ(EnumExtensions::ParseEnum<Caliber>("Heavy"), Caliber::Heavy);
    EXPECT_EQ(EnumExtensions::ParseEnum<Caliber>("HeavyPlus"), Caliber::HeavyPlus);
}

TEST(EnumExtensions, ParseEnumFailsForTextThatNamesNoValue) {
    for (const char* text : {"heavy", "HEAVY", "Heav", "Heavy ", "", "5", "Medium"}) {
        try {
            EnumExtensions::ParseEnum<Caliber>(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), "value");
        }
    }
}

} // namespace
