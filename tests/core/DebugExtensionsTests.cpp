#include "core/utilities/DebugExtensions.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace vexium;

namespace {

TEST(DebugExtensions, DebugMessageWritesOneColouredInformationLine) {
    struct Case {
        DebugExtensions::MessageType type;
        const char* line;
    };
    const std::vector<Case> cases = {
        {DebugExtensions::MessageType::Log, "<color=white>hero spawned</color>"},
        {DebugExtensions::MessageType::Warning, "<color=yellow>hero spawned</color>"},
        {DebugExtensions::MessageType::Error, "<color=red>hero spawned</color>"},
    };
    for (const Case& c : cases) {
        engine::LogCapture capture(engine::LogCapture::Echo::Off);
        DebugExtensions::DebugMessage("hero spawned", c.type);
        EXPECT_EQ(capture.Lines(), (std::vector<engine::LogLine>{{engine::LogLevel::Info, c.line}}));
    }
}

TEST(DebugExtensions, UnknownMessageTypeHasNoColour) {
    engine::LogCapture capture(engine::LogCapture::Echo::Off);
    EXPECT_THROW(DebugExtensions::DebugMessage("x", static_cast<DebugExtensions::MessageType>(3)),
                 std::out_of_range);
    EXPECT_TRUE(capture.Lines().empty());
}

} // namespace
