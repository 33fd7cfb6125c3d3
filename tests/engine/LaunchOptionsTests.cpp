/*
 * Checks that command-line arguments become launch options, and that unusable ones give an error
 * text instead, which is empty on success.
 */
#include "engine/app/LaunchOptions.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(LaunchOptions, ParsesEveryOption) {
    const auto r = ParseLaunchOptions({"--headless", "--data-dir", "/tmp/x", "--seed", "42", "--seconds",
                                       "15", "--fast", "--input-script", "in.txt", "--log", "out.log",
                                       "--screenshot", "last.png", "--offline"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.seconds, 15.0);
    EXPECT_TRUE(r.options.fast);
    EXPECT_EQ(r.options.inputScript, "in.txt");
    EXPECT_EQ(r.options.logFile, "out.log");
    EXPECT_EQ(r.options.screenshot, "last.png");
    EXPECT_FALSE(r.options.online);
    // An empty argument list is valid, and --offline is what turns this default off.
    EXPECT_TRUE(ParseLaunchOptions({}).options.online) << "online unless asked";
}

// The message must quote the option when its value is missing or empty, and the value itself when
// it is unusable. 4294967296 is 2 to the power 32, one more than 32 unsigned bits hold; 12abc
// shows that leading digits are not enough, and inf that seconds must be finite.
TEST(LaunchOptions, RejectsBadArgumentsWithAMessageNamingThem) {
    const struct {
        std::vector<std::string> args;
        std::string mentions;
    } cases[] = {
        {{"--bogus"}, "--bogus"},           {{"--seed"}, "--seed"},
        {{"--seed", "-1"}, "-1"},           {{"--seed", "4294967296"}, "4294967296"},
        {{"--seed", "12abc"}, "12abc"},     {{"--seconds", "abc"}, "abc"},
        {{"--seconds", "-3"}, "-3"},        {{"--seconds", "inf"}, "inf"},
        {{"--data-dir", ""}, "--data-dir"}, {{"--log"}, "--log"},
        {{"--screenshot"}, "--screenshot"}, {{"--screenshot", ""}, "--screenshot"},
    };
    for (const auto& c : cases) {
        const auto r = ParseLaunchOptions(c.args);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.args.front() << ": " << r.error;
    }
}
