#include "engine/app/InputScriptFile.h"
#include "engine/platform/InputScript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace engine {
namespace {

InputEvent Event(InputEventKind kind, double time, Vector2 vector = {}, std::string name = {}) {
    return InputEvent{kind, time, vector, std::move(name)};
}

TEST(InputScript, ParsesEveryEventKindWithCommentsAndBlankLines) {
    const auto result = InputScript::Parse("# warm-up\n"
                                           "\n"
                                           "0.5 move 0.0 1.0\n"
                                           "  1.0   down 200 400   # finger on the joystick\n"
                                           "1.1 drag 220.5 -3\n"
                                           "1.2 up 220 400\r\n"
                                           "\t2 key Escape down\n"
                                           "2.1 key Escape up\n"
                                           "3.0 click Play Button\n"
                                           "3.0 move -1 0");
    ASSERT_TRUE(result.Ok()) << result.error;
    const std::vector<InputEvent> expected = {
        Event(InputEventKind::Move, 0.5, {0.0f, 1.0f}),
        Event(InputEventKind::PointerDown, 1.0, {200.0f, 400.0f}),
        Event(InputEventKind::PointerDrag, 1.1, {220.5f, -3.0f}),
        Event(InputEventKind::PointerUp, 1.2, {220.0f, 400.0f}),
        Event(InputEventKind::KeyDown, 2.0, {}, "Escape"),
        Event(InputEventKind::KeyUp, 2.1, {}, "Escape"),
        Event(InputEventKind::Click, 3.0, {}, "Play Button"),
        Event(InputEventKind::Move, 3.0, {-1.0f, 0.0f}),
    };
    EXPECT_EQ(result.events, expected);
}

TEST(InputScript, EmptyScriptsAreValid) {
    for (const char* text : {"", "\n\n", "# only a comment\n   \n"}) {
        const auto result = InputScript::Parse(text);
        EXPECT_TRUE(result.Ok()) << result.error;
        EXPECT_TRUE(result.events.empty());
    }
}

TEST(InputScript, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"jump", "line 1: bad time 'jump'"},
        {"\n# c\n1.0", "line 3: missing event after the time"},
        {"1.0 fly 1 2", "line 1: unknown event 'fly'"},
        {"-1 move 0 0", "line 1: negative time"},
        {"nan move 0 0", "line 1: bad time 'nan'"},
        {"1e999 move 0 0", "line 1: bad time '1e999'"},
        {"0.5 move 1", "line 1: missing move y"},
        {"0.5 move x 1", "line 1: bad move x 'x'"},
        {"0.5 move 1 2 3", "line 1: unexpected '3' at the end"},
        {"1 down 5", "line 1: missing position y"},
        {"1 up 1,2", "line 1: bad position x '1,2'"},
        {"1 key Escape", "line 1: expected 'key <name> down' or 'key <name> up'"},
        {"1 key Escape pressed", "line 1: key state must be 'down' or 'up', not 'pressed'"},
        {"1 key Escape down now", "line 1: unexpected 'now' at the end"},
        {"1 click", "line 1: missing element name after 'click'"},
        {"1 click   # comment only", "line 1: missing element name after 'click'"},
        {"1.0 move 0 1\n2.0 move 0 0\n1.5 click Back",
         "line 3: time 1.5 is earlier than the previous event's"},
    };
    for (const Case& c : cases) {
        const auto result = InputScript::Parse(c.text);
        EXPECT_FALSE(result.Ok()) << c.text;
        EXPECT_EQ(result.error, c.error) << c.text;
        EXPECT_TRUE(result.events.empty()) << c.text;
    }
}

TEST(InputScript, LoadsFromAFile) {
    const test_support::TempFolder temp;
    const auto path = temp.Path() / "script.txt";
    std::ofstream(path) << "0.25 key Space down\n0.5 key Space up\n";
    const auto result = LoadInputScriptFile(path);
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(result.events.size(), 2U);
    EXPECT_EQ(result.events[1], Event(InputEventKind::KeyUp, 0.5, {}, "Space"));
}

TEST(InputScript, AnythingButAReadableFileIsAnErrorNamingThePath) {
    const test_support::TempFolder temp;
    struct Case {
        const char* name;
        std::function<std::filesystem::path()> make;
        const char* says;
    };
    const Case cases[] = {
        {"nothing", [&] { return temp.Path() / "missing.txt"; }, "no such file"},
        {"a folder", [&] { return temp.Path(); }, "is a folder"},
        {"a FIFO without a writer",
         [&] {
             const auto fifo = temp.Path() / "fifo";
             ::mkfifo(fifo.c_str(), 0600);
             return fifo;
         },
         "is a FIFO"},
        {"a device", [] { return std::filesystem::path("/dev/zero"); }, "is a device"},
        {"a huge file",
         [&] {
             const auto big = temp.Path() / "big.txt";
             std::ofstream(big).close();
             std::filesystem::resize_file(big, std::uintmax_t{1} << 30);
             return big;
         },
         "over the limit"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path path = c.make();
        InputScript::ParseResult result;
        EXPECT_NO_THROW(result = LoadInputScriptFile(path)) << c.name;
        EXPECT_FALSE(result.Ok()) << c.name;
        EXPECT_NE(result.error.find(path.string()), std::string::npos) << c.name << ": " << result.error;
        EXPECT_NE(result.error.find(c.says), std::string::npos) << c.name << ": " << result.error;
    }
}

TEST(ScriptedInputSource, PollDeliversDueEventsOnceAndInOrder) {
    const auto script = InputScript::Parse("0.5 move 0 1\n"
                                           "1.0 down 10 20\n"
                                           "1.0 click First\n"
                                           "1.0 click Second\n"
                                           "2.0 move 1 0\n"
                                           "2.0 up 10 20\n"
                                           "4.0 key Escape down\n");
    ASSERT_TRUE(script.Ok()) << script.error;
    ScriptedInputSource source(script.events);
    EXPECT_EQ(source.Duration(), 4.0);
    EXPECT_EQ(source.CurrentMove(), Vector2::Zero());

    std::vector<InputEvent> out;
    source.Poll(0.4, out);
    EXPECT_TRUE(out.empty());

    // Events at exactly the poll time are due; equal times keep their script order.
    source.Poll(1.0, out);
    ASSERT_EQ(out.size(), 4U);
    EXPECT_EQ(out[0].kind, InputEventKind::Move);
    EXPECT_EQ(out[1].kind, InputEventKind::PointerDown);
    EXPECT_EQ(out[2].name, "First");
    EXPECT_EQ(out[3].name, "Second");
    EXPECT_EQ(source.CurrentMove(), Vector2(0.0f, 1.0f));

    // Poll appends: earlier events stay in the caller's list, and nothing is delivered twice.
    source.Poll(1.5, out);
    EXPECT_EQ(out.size(), 4U);
    source.Poll(3.0, out);
    ASSERT_EQ(out.size(), 6U);
    EXPECT_EQ(out[4].kind, InputEventKind::Move);
    EXPECT_EQ(out[5].kind, InputEventKind::PointerUp);
    EXPECT_EQ(source.CurrentMove(), Vector2(1.0f, 0.0f));
    EXPECT_FALSE(source.Finished());
    EXPECT_EQ(source.Remaining(), 1U);

    // A time that goes back delivers nothing.
    out.clear();
    source.Poll(0.0, out);
    EXPECT_TRUE(out.empty());
    source.Poll(100.0, out);
    ASSERT_EQ(out.size(), 1U);
    EXPECT_EQ(out[0], Event(InputEventKind::KeyDown, 4.0, {}, "Escape"));
    EXPECT_TRUE(source.Finished());
    EXPECT_EQ(source.CurrentMove(), Vector2(1.0f, 0.0f));
}

TEST(ScriptedInputSource, OneLatePollCatchesUpOnEverything) {
    ScriptedInputSource source({Event(InputEventKind::Move, 0.1, {1.0f, 0.0f}),
                                Event(InputEventKind::Move, 0.2, {0.0f, -1.0f}),
                                Event(InputEventKind::Move, 0.3, {0.5f, 0.5f})});
    std::vector<InputEvent> out;
    source.Poll(10.0, out);
    ASSERT_EQ(out.size(), 3U);
    EXPECT_EQ(out[0].vector, Vector2(1.0f, 0.0f));
    EXPECT_EQ(out[2].vector, Vector2(0.5f, 0.5f));
    EXPECT_EQ(source.CurrentMove(), Vector2(0.5f, 0.5f));
}

TEST(ScriptedInputSource, EventsGivenOutOfOrderAreReplayedByTime) {
    ScriptedInputSource source({Event(InputEventKind::Click, 2.0, {}, "Late"),
                                Event(InputEventKind::Click, 1.0, {}, "EarlyA"),
                                Event(InputEventKind::Click, 1.0, {}, "EarlyB")});
    std::vector<InputEvent> out;
    source.Poll(1.0, out);
    ASSERT_EQ(out.size(), 2U);
    EXPECT_EQ(out[0].name, "EarlyA");
    EXPECT_EQ(out[1].name, "EarlyB");

    ScriptedInputSource empty;
    empty.Poll(5.0, out);
    EXPECT_EQ(out.size(), 2U);
    EXPECT_TRUE(empty.Finished());
    EXPECT_EQ(empty.Duration(), 0.0);
}

} // namespace
} // namespace engine
