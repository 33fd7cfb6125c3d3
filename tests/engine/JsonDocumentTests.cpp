// Reading data files: parse errors say where they are, and field reads check type and range.

#include "engine/input/InputAssetParser.h"
#include "engine/persist/JsonDocument.h"
#include "engine/persist/JsonValue.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "support/TempFolder.h"

namespace engine {
namespace {

// Compares the result with nlohmann's own parse of the same text, including the largest unsigned
// 64-bit number, which a signed integer could not hold.
TEST(JsonDocument, ParsesWhatTheLibraryParses) {
    const std::string text =
        R"({"a": [1, -2, 3.5, true, null, "x", {"b": []}], "c": {"d": 18446744073709551615}})";
    const JsonParseResult parsed = ParseJsonDocument(text, false);
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    EXPECT_EQ(*parsed.json, nlohmann::json::parse(text));

    const JsonParseResult commented = ParseJsonDocument("// note\n{\"a\": 1 /* one */}", true);
    ASSERT_TRUE(commented.Ok()) << commented.error;
    EXPECT_EQ((*commented.json)["a"], 1);
    // The same kind of comment that passed above is a syntax error when the second argument is
    // false.
    EXPECT_FALSE(ParseJsonDocument("// note\n{\"a\": 1}", false).Ok());
}

// Each message must give the path to the value, then line and column counted from 1, then the
// cause. For a number that overflows, the column is that of its first character: 1e309 in the
// first case starts at column 20.
TEST(JsonDocument, AnErrorNamesTheFieldTheLineAndTheColumn) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"{\"a\": {\"b\": [1, 2, 1e309]}}", "a.b[2] (line 1, column 20): number overflow parsing '1e309'"},
        {"{\"list\": [{\"x\": 1},\n  {\"y\": -1e400}]}", "list[1].y (line 2, column 9): number overflow"},
        {"{\"a\": [1, 2,\n tru]}",
         "a[2] (line 2, column 6): syntax error while parsing value - invalid literal"},
        {"{\"a\": 1,", "a (line 1, column 9): syntax error while parsing object key"},
        {"[1, 2", "[2] (line 1, column 6): syntax error while parsing array"},
        {"1e999", "the top level (line 1, column 1): number overflow"},
        {"", "the top level (line 1, column 1): syntax error while parsing value"},
    };
    // When the text ends too early, the column is one past the last character: "[1, 2" has five
    // characters and reports column 6. Its path is [2] because two elements were already read.
    for (const Case& c : cases) {
        const JsonParseResult parsed = ParseJsonDocument(c.text, false);
        EXPECT_FALSE(parsed.Ok()) << c.text;
        EXPECT_NE(parsed.error.find(c.says), std::string::npos) << c.text << "\n" << parsed.error;
    }
}

TEST(JsonDocument, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    // Brackets are balanced, so depth is the sole reason to refuse this text.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const JsonParseResult parsed = ParseJsonDocument(deep, false);
    EXPECT_FALSE(parsed.Ok());
    EXPECT_NE(parsed.error.find("nested more than 256 deep"), std::string::npos) << parsed.error;
    // Nesting of exactly kMaxJsonDepth still parses, so the limit itself is allowed.
    const std::string allowed = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    EXPECT_TRUE(ParseJsonDocument(allowed, false).Ok());
}

// One field read, and what it must give or say.
struct FieldCase {
    // JSON text of a single value, spliced into a larger document by ReadField.
    const char* json;
    // Gives the value back as text, so that values and error messages can be compared in the same
    // way.
    std::function<std::string(const JsonValue&)> read;
    const char* expected; // the value read, or a part of the error
};

// Places the value at list[1].v, reads it, and returns either the read value or the error message.
// The element 0 ahead of it makes the index in the path 1, so an error that lost count of the
// elements would be noticed.
std::string ReadField(const FieldCase& c) {
    const nlohmann::json document =
        nlohmann::json::parse(std::string("{\"list\": [0, {\"v\": ") + c.json + "}]}");
    try {
        return c.read(JsonValue(document)["list"].Elements()[1]["v"]);
    } catch (const JsonFieldError& error) {
        // Checked for each failing read, even where the expected text leaves the path out.
        EXPECT_EQ(error.Field(), "list[1].v") << c.json;
        return error.what();
    }
}

// Int goes by value, not spelling: 7.0 is whole and accepted, 7.5 is not. Both ends of the 32-bit
// range pass and the next number beyond each is refused. 1e72 is whole but far too large, and must
// give an error, not a wrapped value.
TEST(JsonValue, NumbersAreReadOnlyWhenTheyFit) {
    const auto asInt = [](const JsonValue& v) { return std::to_string(v.Int()); };
    // std::to_string prints six decimals, so 2.5 is expected as 2.500000. 3.4e38 lies just under
    // the largest float and prints as the full digits of the nearest one, while 1e39 is beyond it.
    const auto asFloat = [](const JsonValue& v) { return std::to_string(v.Float()); };
    const FieldCase cases[] = {
        {"7", asInt, "7"},
        {"-7", asInt, "-7"},
        {"7.0", asInt, "7"},
        {"2147483647", asInt, "2147483647"},
        {"-2147483648", asInt, "-2147483648"},
        {"2147483648", asInt, "list[1].v: must be a whole number from -2147483648 to 2147483647"},
        {"-2147483649", asInt, "must be a whole number"},
        {"18446744073709551615", asInt, "must be a whole number"},
        {"1e72", asInt, "not a number (1e+72)"},
        {"-1e72", asInt, "must be a whole number"},
        {"7.5", asInt, "must be a whole number"},
        {"\"7\"", asInt, "not a text (\"7\")"},
        {"true", asInt, "not true or false"},
        {"null", asInt, "not null"},
        {"[7]", asInt, "not a list"},
        {"2.5", asFloat, "2.500000"},
        {"3", asFloat, "3.000000"},
        {"3.4e38", asFloat, "339999995214436424907732413799364296704.000000"},
        {"1e39", asFloat, "must be a number that fits a float"},
        {"-1e300", asFloat, "must be a number that fits a float"},
        {"\"2.5\"", asFloat, "must be a number"},
    };
    for (const FieldCase& c : cases) {
        // Searches for a part, since most error cases list only the words that matter. The read is
        // repeated for the failure message.
        EXPECT_NE(ReadField(c).find(c.expected), std::string::npos) << c.json << " gave " << ReadField(c);
    }
}

TEST(JsonValue, RangedReadsNameTheRangeAFieldBreaks) {
    // Includes both ends: 1 and 200 pass, 0 and 201 do not. The whole-number check still applies,
    // so 1.5 is refused for its type although it lies between the bounds.
    const auto count = [](const JsonValue& v) { return std::to_string(v.IntIn(1, 200)); };
    const auto atLeastZero = [](const JsonValue& v) { return std::to_string(v.IntAtLeast(0)); };
    // Excludes its bound, so 0 itself is refused, unlike the AtLeast reads, where 0 and 0.5 pass.
    const auto duration = [](const JsonValue& v) { return std::to_string(v.FloatAbove(0.0f)); };
    const auto share = [](const JsonValue& v) { return std::to_string(v.FloatIn(0.0f, 100.0f)); };
    const auto radius = [](const JsonValue& v) { return std::to_string(v.FloatAtLeast(0.5f)); };
    const FieldCase cases[] = {
        {"1", count, "1"},
        {"200", count, "200"},
        {"0", count, "list[1].v: must be from 1 to 200, not 0"},
        {"201", count, "must be from 1 to 200, not 201"},
        {"1.5", count, "must be a whole number"},
        {"0", atLeastZero, "0"},
        {"-1", atLeastZero, "must be 0 or more, not -1"},
        {"0.25", duration, "0.250000"},
        {"0", duration, "must be more than 0, not 0"},
        {"-3", duration, "must be more than 0, not -3"},
        {"100", share, "100.000000"},
        {"100.5", share, "must be from 0 to 100, not 100.5"},
        {"0.5", radius, "0.500000"},
        {"0.4", radius, "must be 0.5 or more, not 0.4"},
    };
    for (const FieldCase& c : cases) {
        EXPECT_NE(ReadField(c).find(c.expected), std::string::npos) << c.json << " gave " << ReadField(c);
    }
}

TEST(JsonValue, MissingMembersAndWrongShapesNameTheirPlace) {
    const nlohmann::json document = nlohmann::json::parse(R"({"weapons": [{"name": "Pistol"}], "count": 2})");
    const JsonValue root(document);
    EXPECT_EQ(root["weapons"].Elements()[0]["name"].String(), "Pistol");
    // The fallback serves an absent member only; the next line shows that a present one wins over
    // it.
    EXPECT_EQ(root.IntOr("missing", 4), 4);
    EXPECT_EQ(root.IntOr("count", 4), 2);
    // Turns a read into its error text. A read that wrongly succeeds yields "no error", which then
    // shows up in the comparison.
    const auto failure = [](const std::function<void()>& read) {
        try {
            read();
        } catch (const JsonFieldError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // A missing member is reported at the object that lacks it, weapons[0], with the member's name
    // in the message and not in the path.
    EXPECT_EQ(failure([&] { (void)root["weapons"].Elements()[0]["level"]; }), "weapons[0]: has no \"level\"");
    EXPECT_EQ(failure([&] { (void)root["count"].Elements(); }),
              "count: must be a list, not a whole number (2)");
    EXPECT_EQ(failure([&] { (void)root["weapons"]["name"]; }),
              "weapons: must be an object, not a list ([{\"name\":\"Pistol\"}])");
    // A JsonValue built straight from an inner value knows nothing of its parents, so its path
    // starts anew and count is called the top level.
    EXPECT_EQ(failure([&] { (void)JsonValue(document["count"])["x"]; }),
              "the top level: must be an object, not a whole number (2)");
}

TEST(JsonDataFiles, AnInputAssetWithANumberTooLargeIsRefusedNotThrown) {
    InputAssetParseResult parsed;
    // The library signals number overflow by an exception, which has to come back as a failed
    // result here. The parsed result is declared outside the macro so that the checks below can
    // read it.
    EXPECT_NO_THROW(parsed = ParseInputAsset(R"({"maps": [{"name": "Player", "actions": [], "x": 1e309}]})"));
    EXPECT_FALSE(parsed.Ok());
    EXPECT_NE(parsed.error.find("maps[0].x"), std::string::npos) << parsed.error;
    EXPECT_NE(parsed.error.find("number overflow"), std::string::npos) << parsed.error;
}

TEST(JsonDataFiles, ReadingAResourceNamesTheFile) {
    const test_support::TempFolder root;
    std::filesystem::create_directories(root.Path() / "Data");
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ReadJson opens it.
    std::ofstream(root.Path() / "Data" / "Table.json") << "{\n  \"rows\": [1, 1e309]\n}";
    const Resources resources(root.Path());

    // Resource names carry no extension; the error shows the file name with .json added, followed
    // by the same place and cause that the parser reports.
    const JsonParseResult bad = resources.ReadJson("Data/Table");
    EXPECT_EQ(bad.error,
              "'Data/Table.json' is not valid JSON: rows[1] (line 2, column 15): number overflow parsing "
              "'1e309'");
    const JsonParseResult missing = resources.ReadJson("Data/Missing");
    EXPECT_NE(missing.error.find("'Data/Missing.json' not found"), std::string::npos) << missing.error;
}

} // namespace
} // namespace engine
