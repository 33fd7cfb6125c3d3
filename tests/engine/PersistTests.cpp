/*
 * Checks three layers of file access against real temporary folders: a rooted data folder with
 * atomic writes, a preference store kept in prefs.json inside such a folder, and a loader for JSON
 * and text assets. The preference tests write through one store and read through a second one on
 * the same folder, so what they compare has been through the file. Failures are provoked with
 * folders in the place of files, damaged contents or an injected read fault. They are then judged
 * by the return value, the captured log and the names left in the folder.
 */
#include "engine/persist/DataFolder.h"
#include "engine/persist/PreferenceStore.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <span>
#include <sstream>
#include <string>

#include "support/FileFaultPlan.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using test_support::TempFolder;

// Puts a file in place with the standard library alone, so the set-up does not depend on the
// classes under test. The stream is a temporary that closes at the end of its statement, so the
// text is in the file on return.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Reads in binary mode, past DataFolder, so a comparison sees the file's own bytes and is not
// affected by faults injected into a DataFolder.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// Lists files and sub-folders of one level by name. The sort is needed because directory iteration
// has no fixed order, and some tests rely on a name coming before longer names that begin with it.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Copies the characters without a terminating null, so the vector has the size of the text.
std::vector<std::byte> Bytes(std::string_view text) {
    const auto view = std::as_bytes(std::span(text.data(), text.size()));
    return {view.begin(), view.end()};
}

// ---- DataFolder ----

TEST(DataFolder, WriteReadRemove) {
    const TempFolder temp;
    const DataFolder folder(temp.Path() / "data");
    EXPECT_FALSE(folder.Exists("save.dat"));
    // A missing file gives an empty optional. An existing file of zero length gives an optional
    // holding an empty vector, which is checked further down.
    EXPECT_FALSE(folder.ReadAll("save.dat"));

    // The folder and sub-folders are created on demand.
    ASSERT_TRUE(folder.WriteAtomic("save.dat", Bytes("first")));
    ASSERT_TRUE(folder.WriteAtomicText("slots/one.dat", "slot"));
    EXPECT_TRUE(folder.Exists("save.dat"));
    EXPECT_EQ(folder.ReadAll("save.dat"), Bytes("first"));
    EXPECT_EQ(folder.ReadAllText("slots/one.dat"), "slot");
    EXPECT_EQ(folder.PathOf("slots/one.dat"), temp.Path() / "data" / "slots" / "one.dat");

    ASSERT_TRUE(folder.WriteAtomic("save.dat", Bytes("second, longer")));
    EXPECT_EQ(folder.ReadAllText("save.dat"), "second, longer");
    ASSERT_TRUE(folder.WriteAtomic("save.dat", {}));
    EXPECT_EQ(folder.ReadAll("save.dat"), std::vector<std::byte>());

    EXPECT_TRUE(folder.Remove("save.dat"));
    EXPECT_FALSE(folder.Exists("save.dat"));
    EXPECT_FALSE(folder.Remove("save.dat"));
    // Nothing but the files themselves is left behind: no temporary files.
    EXPECT_EQ(FileNames(temp.Path() / "data"), (std::vector<std::string>{"slots"}));
}

TEST(DataFolder, RefusesPathsThatLeaveTheRoot) {
    const TempFolder temp;
    const DataFolder folder(temp.Path() / "data");
    // Gives the escaping paths something to hit: a read that got out would return this text, and a
    // write would change it.
    WriteFile(temp.Path() / "outside.dat", "secret");
    // More is refused than paths that end outside. "a/../b.dat" would resolve to a file inside the
    // root, but its ".." is enough, and "", ".", "./" and "a/.." name the root itself instead of a
    // file in it.
    const char* escaping[] = {"../outside.dat",
                              "a/../../outside.dat",
                              "a/../b.dat",
                              "..",
                              "/etc/passwd",
                              "/abs.dat",
                              "",
                              ".",
                              "./",
                              "a/.."};
    for (const char* path : escaping) {
        // A new capture for each path, so a message logged for an earlier path cannot satisfy the
        // check for this one.
        const LogCapture log(LogCapture::Echo::Off);
        EXPECT_FALSE(folder.PathOf(path)) << path;
        EXPECT_FALSE(folder.WriteAtomicText(path, "x")) << path;
        EXPECT_FALSE(folder.ReadAll(path)) << path;
        EXPECT_FALSE(folder.Exists(path)) << path;
        EXPECT_FALSE(folder.Remove(path)) << path;
        EXPECT_FALSE(folder.CopyAside(path, "damaged")) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused path")) << path;
    }
    EXPECT_EQ(ReadFile(temp.Path() / "outside.dat"), "secret");
    // The explicit length keeps the embedded null. Built from the literal alone, the string would
    // end after "a".
    const std::string withNul("a\0b", 3);
    const LogCapture log(LogCapture::Echo::Off);
    EXPECT_FALSE(folder.PathOf(withNul));
    // Harmless spellings inside the root are fine.
    EXPECT_EQ(folder.PathOf("./a//b.dat"), temp.Path() / "data" / "a" / "b.dat");
}

TEST(DataFolder, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    const TempFolder temp;
    const DataFolder folder(temp.Path());
    ASSERT_TRUE(folder.WriteAtomicText("save.dat", "old content"));
    // A folder where the file should go cannot be replaced: the rename fails after a complete write.
    std::filesystem::create_directories(temp.Path() / "blocked.dat" / "inner");
    const LogCapture log(LogCapture::Echo::Off);
    EXPECT_FALSE(folder.WriteAtomicText("blocked.dat", "new content"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "blocked.dat"));
    // A file where a folder should be: the parent cannot be created.
    EXPECT_FALSE(folder.WriteAtomicText("save.dat/inner.dat", "x"));
    EXPECT_EQ(folder.ReadAllText("save.dat"), "old content");
    // A temporary left by either failed write would show up here as a further name.
    EXPECT_EQ(FileNames(temp.Path()), (std::vector<std::string>{"blocked.dat", "save.dat"}));
}

TEST(DataFolder, ReadingAFolderFailsWithAnError) {
    const TempFolder temp;
    const DataFolder folder(temp.Path());
    std::filesystem::create_directories(temp.Path() / "dir.dat");
    const LogCapture log(LogCapture::Echo::Off);
    EXPECT_FALSE(folder.ReadAll("dir.dat"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "dir.dat"));
    // The folder is empty, so a plain std::filesystem::remove would delete it. Remove has to tell
    // files from folders.
    EXPECT_FALSE(folder.Remove("dir.dat"));
    EXPECT_TRUE(std::filesystem::is_directory(temp.Path() / "dir.dat"));
}

TEST(DataFolder, CopyAsideKeepsBothFilesUnderFreshNames) {
    const TempFolder temp;
    const DataFolder folder(temp.Path());
    ASSERT_TRUE(folder.WriteAtomicText("prefs.json", "{broken"));
    const auto first = folder.CopyAside("prefs.json", "damaged");
    // Taken straight after the first copy from the same source and suffix, so the name needs a
    // part that differs even between calls made back to back.
    const auto second = folder.CopyAside("prefs.json", "damaged");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(*first, *second);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(first->rfind("prefs.json.damaged-", 0), 0U) << *first;
    EXPECT_EQ(folder.ReadAllText(*first), "{broken");
    EXPECT_EQ(folder.ReadAllText(*second), "{broken");
    EXPECT_EQ(folder.ReadAllText("prefs.json"), "{broken");
    const LogCapture log(LogCapture::Echo::Off);
    EXPECT_FALSE(folder.CopyAside("missing.json", "damaged"));
    // A slash in the suffix would turn the copy's name into a path through another folder.
    EXPECT_FALSE(folder.CopyAside("prefs.json", "bad/suffix"));
}

TEST(DataFolder, RootIsMadeAbsolute) {
    const DataFolder folder("relative-root");
    EXPECT_TRUE(folder.Root().is_absolute());
    EXPECT_EQ(folder.Root(), std::filesystem::current_path() / "relative-root");
}

// Changes the environment of the whole process, so the old values are copied into strings before
// the first setenv, which may invalidate the pointers from getenv. The checks are EXPECT and not
// ASSERT because a failed ASSERT would return before the values are restored.
TEST(DataFolder, DefaultRootFollowsXdgDataHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = oldXdg != nullptr ? oldXdg : "";
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome != nullptr ? oldHome : "";

    ::setenv("HOME", "/home/tester", 1);
    ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(DataFolder::DefaultRoot("app"), std::filesystem::path("/xdg/data/app"));
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    // A relative XDG_DATA_HOME counts as not set, so the root falls back to .local/share under
    // HOME, just as it does when the variable is missing.
    EXPECT_EQ(DataFolder::DefaultRoot("app"), std::filesystem::path("/home/tester/.local/share/app"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataFolder::DefaultRoot("app"), std::filesystem::path("/home/tester/.local/share/app"));

    // No else branch is needed: the variable was unset just above, which is already the right
    // state if it did not exist before.
    if (oldXdg != nullptr) {
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    }
    if (oldHome != nullptr) {
        ::setenv("HOME", savedHome.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}

// ---- PreferenceStore ----

TEST(PreferenceStore, ValuesSurviveIntoANewInstanceOnlyAfterSave) {
    const TempFolder temp;
    {
        PreferenceStore prefs{DataFolder(temp.Path())};
        EXPECT_FALSE(prefs.IsDirty());
        prefs.SetInt("musicStatus", 1);
        prefs.SetInt("negative", std::numeric_limits<int>::min());
        prefs.SetFloat("volume", 0.1f);
        prefs.SetFloat("huge", std::numeric_limits<float>::max());
        prefs.SetString("name", "Zoë \"quoted\"\n");
        prefs.SetString("empty", "");
        EXPECT_TRUE(prefs.IsDirty());
        // Not saved yet: a second store sees nothing.
        EXPECT_FALSE(PreferenceStore(DataFolder(temp.Path())).HasKey("musicStatus"));
        ASSERT_TRUE(prefs.Save());
        EXPECT_FALSE(prefs.IsDirty());
        // Set after the save and dropped with the store at the end of this scope. That the
        // reloaded store lacks it shows that destruction does not save.
        prefs.SetInt("unsaved", 5);
    }
    const PreferenceStore prefs{DataFolder(temp.Path())};
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_EQ(prefs.GetInt("musicStatus"), 1);
    EXPECT_EQ(prefs.GetInt("negative"), std::numeric_limits<int>::min());
    // Compared exactly on purpose: the stored number needs enough digits to give back the very
    // same float.
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("huge"), std::numeric_limits<float>::max());
    EXPECT_EQ(prefs.GetString("name"), "Zoë \"quoted\"\n");
    EXPECT_TRUE(prefs.HasKey("empty"));
    // The default is for missing keys only. An empty string that was stored is a value and wins
    // over it.
    EXPECT_EQ(prefs.GetString("empty", "default"), "");
    EXPECT_FALSE(prefs.HasKey("unsaved"));
}

TEST(PreferenceStore, NonFiniteFloatsSurviveASave) {
    const TempFolder temp;
    {
        PreferenceStore prefs{DataFolder(temp.Path())};
        // JSON has no number for NaN or the infinities, so these values need another form in the
        // file, and loading must not take that form for damage.
        prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs.SetFloat("inf", std::numeric_limits<float>::infinity());
        prefs.SetFloat("-inf", -std::numeric_limits<float>::infinity());
        ASSERT_TRUE(prefs.Save());
    }
    const LogCapture log(LogCapture::Echo::Off);
    const PreferenceStore prefs{DataFolder(temp.Path())};
    // NaN is unequal to itself, so an equality check would fail even on a correct value.
    EXPECT_TRUE(std::isnan(prefs.GetFloat("nan")));
    EXPECT_EQ(prefs.GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs.GetFloat("-inf"), -std::numeric_limits<float>::infinity());
    EXPECT_FALSE(log.Contains(LogLevel::Error, "damaged"));
}

TEST(PreferenceStore, AKeyHoldsOneTypeAndOtherGetsGiveTheDefault) {
    const TempFolder temp;
    PreferenceStore prefs{DataFolder(temp.Path())};
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    EXPECT_EQ(prefs.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("missing", "none"), "none");
    EXPECT_EQ(prefs.GetInt("missing"), 0);

    prefs.SetInt("key", 3);
    // The stored int 3 is not converted to 3.0f: asking for another type is treated like a missing
    // key.
    EXPECT_EQ(prefs.GetFloat("key", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("key", "d"), "d");
    // A set with another type replaces the old entry, so the key does not end up with both an int
    // and a float.
    prefs.SetFloat("key", 2.5f);
    EXPECT_EQ(prefs.GetInt("key", -1), -1);
    EXPECT_EQ(prefs.GetFloat("key"), 2.5f);
    prefs.SetString("key", "text");
    EXPECT_EQ(prefs.GetFloat("key", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("key"), "text");
    ASSERT_TRUE(prefs.Save());

    // The replacement is what is stored: the reloaded key has the last type only.
    const PreferenceStore reloaded{DataFolder(temp.Path())};
    EXPECT_EQ(reloaded.GetString("key"), "text");
    EXPECT_EQ(reloaded.GetInt("key", -1), -1);
}

TEST(PreferenceStore, DeletingMarksDirtyOnlyWhenSomethingChanges) {
    const TempFolder temp;
    PreferenceStore prefs{DataFolder(temp.Path())};
    prefs.DeleteKey("missing");
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.IsDirty());
    prefs.SetInt("a", 1);
    prefs.SetString("b", "x");
    ASSERT_TRUE(prefs.Save());
    // The same type and value as stored, so nothing changes and no save is due. The float 1.0f
    // below is equal as a number but changes the key's type, and that does count.
    prefs.SetInt("a", 1);
    EXPECT_FALSE(prefs.IsDirty());
    prefs.SetFloat("a", 1.0f);
    EXPECT_TRUE(prefs.IsDirty());
    ASSERT_TRUE(prefs.Save());

    prefs.DeleteKey("a");
    EXPECT_TRUE(prefs.IsDirty());
    EXPECT_FALSE(prefs.HasKey("a"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(PreferenceStore(DataFolder(temp.Path())).HasKey("a"));

    // Only "b" is left by now. DeleteAll marks the store dirty because it removes something,
    // unlike the call on the empty store at the top.
    prefs.DeleteAll();
    EXPECT_TRUE(prefs.IsDirty());
    EXPECT_FALSE(prefs.HasKey("b"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(PreferenceStore(DataFolder(temp.Path())).HasKey("b"));
}

// Damage anywhere rejects the whole file. In the case of one key with two types, the int entry is
// valid by itself, yet the store must not keep it.
TEST(PreferenceStore, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string damaged[] = {
        "{\"format\": 1, \"int\": {\"a\": 1",                               // cut short
        "[1, 2, 3]",                                                        // not an object
        "{\"int\": {\"a\": 1}}",                                            // no format
        "{\"format\": 99, \"int\": {}}",                                    // a format we do not know
        "{\"format\": 1, \"int\": {\"a\": \"one\"}}",                       // wrong value type
        "{\"format\": 1, \"int\": {\"a\": 1.5}}",                           // not an integer
        "{\"format\": 1, \"int\": {\"a\": 4294967296}}",                    // out of int range
        "{\"format\": 1, \"float\": {\"a\": 1e300}}",                       // out of float range
        "{\"format\": 1, \"string\": []}",                                  // section not an object
        "{\"format\": 1, \"int\": {\"a\": 1}, \"string\": {\"a\": \"x\"}}", // one key, two types
        std::string("\x00\xff\x10garbage", 10),
    };
    for (const std::string& content : damaged) {
        const TempFolder temp;
        WriteFile(temp.Path() / "prefs.json", content);
        const LogCapture log(LogCapture::Echo::Off);
        PreferenceStore prefs{DataFolder(temp.Path())};
        EXPECT_FALSE(prefs.HasKey("a")) << content;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json is damaged")) << content;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json.damaged-")) << content;
        // Two names are expected: the damaged prefs.json, still in place, and its copy. The
        // shorter name sorts first, as it is the beginning of the other, so names[1] is the copy.
        const auto names = FileNames(temp.Path());
        ASSERT_EQ(names.size(), 2U) << content;
        EXPECT_EQ(ReadFile(temp.Path() / names[1]), content);

        // The store works normally from there, and its next save replaces the damaged file.
        prefs.SetInt("fresh", 1);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(PreferenceStore(DataFolder(temp.Path())).GetInt("fresh"), 1);
    }
}

// Unlike damage, a failed read says nothing about the content, which may be intact. So the store
// makes no copy and refuses to save, since a save would replace preferences it never saw.
TEST(PreferenceStore, AFileThatCannotBeReadForNowIsLeftAloneForTheSession) {
    for (const bool folderInItsPlace : {false, true}) {
        const TempFolder temp;
        auto plan = std::make_shared<test_support::FileFaultPlan>();
        if (folderInItsPlace) {
            std::filesystem::create_directory(temp.Path() / "prefs.json");
        } else {
            WriteFile(temp.Path() / "prefs.json", R"({"format": 1, "int": {"musicStatus": 0}})");
            // The file is valid and only the read fails, with the I/O error EIO. The plan is given
            // to the store's DataFolder alone, so ReadFile below still sees the real content.
            plan->Fail(FileStep::Read, "prefs.json", EIO);
        }
        const std::vector<std::string> before = FileNames(temp.Path());
        const LogCapture log(LogCapture::Echo::Off);
        PreferenceStore prefs{DataFolder(temp.Path(), plan)};

        EXPECT_FALSE(prefs.HasKey("musicStatus"));
        EXPECT_EQ(log.Lines().size(), 1U);
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "left alone and the preferences are not saved this session"));
        // Gives the store a change to write, so the refused saves are not merely saves with
        // nothing to do.
        prefs.SetInt("musicStatus", 1);
        EXPECT_FALSE(prefs.Save());
        EXPECT_FALSE(prefs.Save());
        // The one line comes from opening the store. Neither refused save adds another.
        EXPECT_EQ(log.Lines().size(), 1U) << "said once";
        EXPECT_EQ(FileNames(temp.Path()), before) << "no copy, no write";
        if (!folderInItsPlace) {
            EXPECT_EQ(ReadFile(temp.Path() / "prefs.json"), R"({"format": 1, "int": {"musicStatus": 0}})");
        }
    }
}

TEST(PreferenceStore, AHugeFileIsDamageKeptOnlyInPartAndTemporariesOfCutOffSavesGo) {
    const TempFolder temp;
    WriteFile(temp.Path() / "prefs.json", "{");
    // Grows the file to 1 GiB (1 << 30 is 1,073,741,824 bytes), the added part reading as zeros.
    // The store has to reject it for its size, and the copy set aside is cut at
    // kMaxCopyAsideBytes.
    std::filesystem::resize_file(temp.Path() / "prefs.json", std::uintmax_t{1} << 30);
    // Looks like what a save leaves when it is cut off before its rename. Opening the store
    // removes it, or there would be three names below instead of two.
    WriteFile(temp.Path() / "prefs.json.tmp-a1b2c3", "{\"format\": 1");
    const LogCapture log(LogCapture::Echo::Off);

    PreferenceStore prefs{DataFolder(temp.Path())};

    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json is damaged (far larger than any preferences)"));
    const std::vector<std::string> names = FileNames(temp.Path());
    ASSERT_EQ(names.size(), 2U);
    EXPECT_EQ(names[0], "prefs.json");
    EXPECT_EQ(std::filesystem::file_size(temp.Path() / names[1]), DataFolder::kMaxCopyAsideBytes);
    prefs.SetInt("fresh", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(PreferenceStore(DataFolder(temp.Path())).GetInt("fresh"), 1);
}

TEST(PreferenceStore, AcceptsAHandWrittenFile) {
    const TempFolder temp;
    // Covers forms that a person may type: a whole number for a float, and NaN as a string. Both
    // load without a log line.
    WriteFile(temp.Path() / "prefs.json",
              R"({"format": 1, "int": {"i": -3}, "float": {"f": 2, "g": "NaN"}, "string": {"s": "v"}})");
    const LogCapture log(LogCapture::Echo::Off);
    const PreferenceStore prefs{DataFolder(temp.Path())};
    EXPECT_EQ(prefs.GetInt("i"), -3);
    EXPECT_EQ(prefs.GetFloat("f"), 2.0f);
    EXPECT_TRUE(std::isnan(prefs.GetFloat("g")));
    EXPECT_EQ(prefs.GetString("s"), "v");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(PreferenceStore, FailedSaveStaysDirty) {
    const TempFolder temp;
    // Opened while no prefs.json exists, so saving stays enabled. With the folder already there,
    // the store would give up saving for the session and log another message.
    PreferenceStore prefs{DataFolder(temp.Path())};
    prefs.SetInt("a", 1);
    // A folder in the file's place makes the write fail.
    std::filesystem::create_directories(temp.Path() / "prefs.json" / "inner");
    const LogCapture log(LogCapture::Echo::Off);
    EXPECT_FALSE(prefs.Save());
    // The change is still pending, so a later Save can try again.
    EXPECT_TRUE(prefs.IsDirty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not save prefs.json"));
}

// ---- Resources ----

TEST(Resources, LoadsJsonAndTextByRelativePath) {
    const TempFolder temp;
    // The comments before and after the object are part of the test: LoadJson accepts them
    // although standard JSON has none.
    WriteFile(temp.Path() / "Settings" / "StoreSettings.json",
              "// prices\n{\"boxes\": [1, 2], \"name\": \"store\"} /* end */\n");
    WriteFile(temp.Path() / "Texts" / "intro.txt", "Hello\nworld");
    const Resources resources(temp.Path());
    const LogCapture log(LogCapture::Echo::Off);
    // LoadJson adds the .json ending itself, while LoadText takes the complete file name.
    const auto settings = resources.LoadJson("Settings/StoreSettings");
    ASSERT_TRUE(settings);
    // The braces make the array [1, 2]. They would make an object only if every element were a
    // pair starting with a string.
    EXPECT_EQ((*settings)["boxes"], nlohmann::json({1, 2}));
    EXPECT_EQ((*settings)["name"], "store");
    EXPECT_EQ(resources.LoadText("Texts/intro.txt"), "Hello\nworld");
    EXPECT_TRUE(resources.Exists("Texts/intro.txt"));
    EXPECT_FALSE(resources.Exists("Texts/missing.txt"));
    EXPECT_TRUE(log.Lines().empty());
}

// A missing or malformed resource is a warning and an empty result, whereas a path that leaves the
// root is logged as an error. The messages name the file with the .json ending that LoadJson
// added.
TEST(Resources, MissingOrBrokenResourcesWarn) {
    const TempFolder temp;
    WriteFile(temp.Path() / "Broken.json", "{\"a\": ");
    const Resources resources(temp.Path());
    const LogCapture log(LogCapture::Echo::Off);
    EXPECT_FALSE(resources.LoadJson("Missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Missing.json' not found"));
    EXPECT_FALSE(resources.LoadJson("Broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Broken.json' is not valid JSON"));
    EXPECT_FALSE(resources.LoadText("missing.txt"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'missing.txt' not found"));
}

TEST(Resources, RefusesPathsThatLeaveTheRoot) {
    const TempFolder temp;
    // Lies one level above the root, so "../outside" plus .json would find a real, valid file if
    // the path were followed.
    WriteFile(temp.Path() / "outside.json", "{}");
    const Resources resources(temp.Path() / "assets");
    for (const char* path : {"../outside", "/etc/passwd", "a/../../outside"}) {
        const LogCapture log(LogCapture::Echo::Off);
        EXPECT_FALSE(resources.LoadJson(path)) << path;
        EXPECT_FALSE(resources.LoadText(path)) << path;
        EXPECT_FALSE(resources.Exists(path)) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused path")) << path;
    }
}

} // namespace
} // namespace engine
