/*
 * Saves and loads records in a real temporary folder, with injected file faults where a disk error
 * is needed. A test usually saves in one Session, alters the folder or the preferences behind the
 * service's back, then loads again, often in a second Session that plays the next start of the
 * program. A saved record is a file plus a mark of 1 in the preferences under the same relative
 * path; the file decides what loads, and a lost mark is restored from it. A file that cannot be
 * used is copied aside, and when that fails too, saving over it is refused for the session.
 */
#include "core/SaveTestSupport.h"
#include "core/saving/SavableInformationPreset.h"
#include "core/saving/SaveLoadService.h"
#include "engine/persist/PreferenceStore.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "support/FileFaultPlan.h"

using namespace vexium;
using save_test::Damage;
using save_test::Session;
using test_support::FileFaultPlan;

namespace {

struct ScoreRecord : ISaveSerializable {
    static constexpr std::string_view kTypeName = "ScoreRecord";
    int score = 0;
    std::vector<std::string> names;
    // The same function serves writing and reading, so the order of the fields here is their order
    // in the file.
    template <class Archive> void Serialize(Archive& ar) { ar(score, names); }
};

// Has the same fields in the same order as ScoreRecord, so only kTypeName tells the two apart. Its
// bytes would otherwise read as a score without complaint.
struct OtherRecord : ISaveSerializable {
    static constexpr std::string_view kTypeName = "OtherRecord";
    int score = 0;
    std::vector<std::string> names;
    template <class Archive> void Serialize(Archive& ar) { ar(score, names); }
};

// Plays the owner of a record: the preset's load and save go through the two protected overrides,
// and the test looks at the public values.
class ScoreSavable : public SavableInformationPreset<ScoreRecord> {
public:
    // Three states can be told apart: -1 was never touched, 0 comes from CreateInformation, and
    // other values were set or loaded.
    int score = -1;
    std::vector<std::string> names;
    // Sets the defaults in memory only. Nothing reaches the disk until SaveInformation is called.
    void CreateInformation(std::string_view /*createPath*/) override {
        score = 0;
        names.clear();
    }

protected:
    ScoreRecord SerializeInformation() const override {
        ScoreRecord record;
        record.score = score;
        record.names = names;
        return record;
    }
    // The record arrives by value, so its names can be moved out instead of copied.
    void DeserializeInformation(ScoreRecord record) override {
        score = record.score;
        names = std::move(record.names);
    }
};

// Relative to the data folder. The same text is the file's name and the key of its mark in the
// preferences.
constexpr std::string_view kPath = "TPI.bin";

class SaveLoadServiceTest : public ::testing::Test {
protected:
    // Gives the full path for direct work on the disk; the service itself is always handed the
    // relative one.
    std::filesystem::path File(std::string_view name) const { return folder_.Path() / name; }

    // A failed ASSERT returns from this helper only, so the test that called it continues.
    void SaveScore(engine::World& world, int score) {
        ScoreRecord record;
        record.score = score;
        record.names = {"a", "b"};
        ASSERT_TRUE(SaveLoadService::SaveInformation(world, record, kPath));
    }

    save_test::TempFolder folder_;
};

TEST_F(SaveLoadServiceTest, SaveWritesTheFileAndAMarkUnderTheRelativePathThatOutlivesTheSession) {
    {
        Session session(folder_.Path(), save_test::kOffline);
        SaveScore(session.World(), 42);
    }
    EXPECT_TRUE(std::filesystem::exists(File(kPath)));
    // Read back from disk, as the next process would: the mark must have been written, not only set.
    const engine::PreferenceStore prefs{engine::DataFolder(folder_.Path())};
    EXPECT_EQ(prefs.GetInt("TPI.bin"), 1);
    // The key is the path exactly as the caller gave it, without a leading slash and without the
    // folder. A key holding the full path would no longer match once the folder had moved.
    EXPECT_FALSE(prefs.HasKey("/TPI.bin"));
    EXPECT_FALSE(prefs.HasKey(File(kPath).string()));

    Session next(folder_.Path(), save_test::kOffline);
    const auto loaded = SaveLoadService::LoadInformation<ScoreRecord>(next.World(), kPath);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->score, 42);
    EXPECT_EQ(loaded->names, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SaveLoadServiceTest, AFileThatReadsAsItsRecordIsTakenWhateverBecameOfItsMark) {
    // The flags describe what is left on disk before the load, and present is whether the record
    // must load. markValue counts only when keepMark is set.
    struct Case {
        const char* name;
        bool keepFile;
        bool keepMark;
        int markValue;
        bool present;
    };
    const std::vector<Case> cases = {
        {"file and mark 1", true, true, 1, true},
        {"file without mark", true, false, 0, true},
        {"mark 0", true, true, 0, true},
        {"mark 2", true, true, 2, true},
        {"mark without file", false, true, 1, false},
    };
    for (const Case& c : cases) {
        Session session(folder_.Path(), save_test::kOffline);
        engine::World& world = session.World();
        // The cases share one folder, so each starts by saving a good file and mark over whatever
        // the last one left.
        SaveScore(world, 7);
        if (!c.keepFile) {
            std::filesystem::remove(File(kPath));
        }
        if (c.keepMark) {
            world.Prefs().SetInt(kPath, c.markValue);
        } else {
            world.Prefs().DeleteKey(kPath);
        }
        // For "mark 2" this is false, so the load must warn once and set the mark back to 1. For
        // "file and mark 1" it is true and no warning may appear.
        const bool markWasOne = c.keepMark && c.markValue == 1;
        // Starts after the setup, so the counts below cover the lines of the load alone.
        engine::LogCapture log(engine::LogCapture::Echo::Off);

        const auto loaded = SaveLoadService::LoadInformation<ScoreRecord>(world, kPath);

        ASSERT_EQ(loaded.has_value(), c.present) << c.name;
        if (!c.present) {
            EXPECT_TRUE(log.Lines().empty()) << c.name << ": a missing file is no failure";
            continue;
        }
        EXPECT_EQ(loaded->score, 7) << c.name;
        // The mark comes back, on disk too, with one warning when it had gone.
        EXPECT_EQ(engine::PreferenceStore(engine::DataFolder(folder_.Path())).GetInt(kPath), 1) << c.name;
        EXPECT_EQ(log.Count("had lost its mark"), markWasOne ? 0U : 1U) << c.name;
        // The count above would accept any level; this pins the line to a warning that names the
        // file.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "\"TPI.bin\" had lost its mark"), !markWasOne)
            << c.name;
    }
}

TEST_F(SaveLoadServiceTest, APreferenceFileThatIsGoneOrDamagedLosesNoRecord) {
    // The damaged text breaks off before its closing braces. The last one is well formed, but its
    // key differs from the record's by one letter, so the record has no mark.
    const std::vector<std::pair<const char*, std::string>> losses = {
        {"deleted", ""},
        {"damaged", "{\"format\": 1, \"int\": {\"TPI.bin\": 1"},
        {"another mark key", "{\"format\": 1, \"int\": {\"TPI.bim\": 1}}\n"},
    };
    for (const auto& [name, prefsText] : losses) {
        {
            Session first(folder_.Path(), save_test::kOffline);
            SaveScore(first.World(), 31);
        }
        if (prefsText.empty()) {
            std::filesystem::remove(File("prefs.json"));
        } else {
            save_test::WriteFile(File("prefs.json"), prefsText);
        }
        // Begins before the session opens, so that whatever is logged while it starts is captured
        // as well.
        engine::LogCapture log(engine::LogCapture::Echo::Off);
        Session next(folder_.Path(), save_test::kOffline);
        ScoreSavable savable;
        ASSERT_TRUE(savable.LoadInformation(next.World(), kPath)) << name;
        EXPECT_EQ(savable.score, 31) << name;
        // The load does more than tolerate the missing mark: it puts it back.
        EXPECT_EQ(next.World().Prefs().GetInt(kPath), 1) << name;
    }
}

TEST_F(SaveLoadServiceTest, AFailedWriteKeepsTheOldFileAndItsMarkAndMarksNothingNew) {
    Session session(folder_.Path(), save_test::kOffline);
    engine::World& world = session.World();
    engine::LogCapture log(engine::LogCapture::Echo::Off);

    // A folder where the file should be: the write cannot put a file there.
    std::filesystem::create_directory(File("blocked.dat"));
    EXPECT_FALSE(SaveLoadService::SaveInformation(world, ScoreRecord{}, "blocked.dat"));
    // A mark may only follow a write that worked, or the preferences would speak of a file that
    // was never saved.
    EXPECT_FALSE(world.Prefs().HasKey("blocked.dat"));

    // A record the format cannot hold fails before anything is written.
    SaveScore(world, 5);
    const std::string before = save_test::ReadFile(File(kPath));
    ScoreRecord tooLarge;
    // One name of 2,097,152 characters.
    tooLarge.names = {std::string(std::size_t{2} << 20, 'x')};
    EXPECT_FALSE(SaveLoadService::SaveInformation(world, tooLarge, kPath));
    // Compared byte for byte, since the failed save must not have touched the old file at all.
    EXPECT_EQ(save_test::ReadFile(File(kPath)), before);
    const auto loaded = SaveLoadService::LoadInformation<ScoreRecord>(world, kPath);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->score, 5);
}

TEST_F(SaveLoadServiceTest, ADamagedFileLoadsAsAbsentWithOneLogLineAndAKeptCopy) {
    for (const Damage damage : {Damage::CutShort, Damage::FlippedByte}) {
        Session session(folder_.Path(), save_test::kOffline);
        engine::World& world = session.World();
        // Each pass needs a sound file to damage, and this save replaces the damaged one from the
        // pass before.
        SaveScore(world, 99);
        const std::string damaged = save_test::Damaged(save_test::ReadFile(File(kPath)), damage);
        save_test::WriteFile(File(kPath), damaged);
        // Copies kept by the first pass would spoil the count of exactly one below. The trailing
        // dot in the prefix spares TPI.bin itself.
        for (const auto& old : save_test::FilesStartingWith(folder_.Path(), "TPI.bin.")) {
            std::filesystem::remove(File(old));
        }

        engine::LogCapture log(engine::LogCapture::Echo::Off);
        ScoreSavable savable;
        EXPECT_FALSE(savable.LoadInformation(world, kPath));

        EXPECT_EQ(savable.score, -1) << "a failed load leaves the values alone";
        EXPECT_EQ(log.Count("DeserializationError: "), 1U);
        // The file itself stays as it was until the owner saves over it, and a copy stays for good.
        EXPECT_EQ(save_test::ReadFile(File(kPath)), damaged);
        const auto copies = save_test::FilesStartingWith(folder_.Path(), "TPI.bin.damaged-");
        ASSERT_EQ(copies.size(), 1U);
        EXPECT_EQ(save_test::ReadFile(File(copies.front())), damaged);
        // The log has to name the copy, or nobody could tell which file to look at.
        EXPECT_TRUE(log.Contains(copies.front()));
    }
}

TEST_F(SaveLoadServiceTest, AFileOfAnotherRecordTypeLoadsAsAbsentWithoutADeserializationErrorButIsKept) {
    Session session(folder_.Path(), save_test::kOffline);
    engine::World& world = session.World();
    ASSERT_TRUE(SaveLoadService::SaveInformation(world, OtherRecord{}, kPath));
    engine::LogCapture log(engine::LogCapture::Echo::Off);

    EXPECT_FALSE(SaveLoadService::LoadInformation<ScoreRecord>(world, kPath).has_value());

    // The file is sound, only of another type, so it is not reported as a failed read. It is still
    // copied aside, because the owner will go on to save its own record over it.
    EXPECT_EQ(log.Count("DeserializationError"), 0U);
    EXPECT_EQ(save_test::FilesStartingWith(folder_.Path(), "TPI.bin.damaged-").size(), 1U);
}

TEST_F(SaveLoadServiceTest, AFileThatCannotBeReadOrKeptIsLeftAloneForTheSession) {
    // make sets up the trouble and says is a piece of the error line the load must log for it.
    struct Case {
        const char* name;
        // Puts the trouble in place, on a folder holding a good record and its mark.
        std::function<void(FileFaultPlan&)> make;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"no permission to read it",
         [](FileFaultPlan& plan) { plan.Fail(engine::FileStep::Open, "TPI.bin", EACCES); },
         "Permission denied"},
        {"an I/O error", [](FileFaultPlan& plan) { plan.Fail(engine::FileStep::Read, "TPI.bin", EIO); },
         "Input/output error"},
        {"damaged, and no room for a copy",
         [this](FileFaultPlan& plan) {
             // Both halves are needed. Damage alone would leave a copy aside and let the owner
             // save again; it is the failed copy that makes the file the last one there is.
             save_test::WriteFile(File(kPath), save_test::Damaged(save_test::ReadFile(File(kPath)),
                                                                  save_test::Damage::FlippedByte));
             plan.Fail(engine::FileStep::Write, "TPI.bin.damaged-", ENOSPC);
         },
         "no copy of it could be kept"},
        {"a folder in its place",
         [this](FileFaultPlan&) {
             std::filesystem::remove(File(kPath));
             std::filesystem::create_directory(File(kPath));
         },
         "is a folder"},
        {"a FIFO in its place",
         [this](FileFaultPlan&) {
             std::filesystem::remove(File(kPath));
             // Opening a FIFO for reading normally waits until someone writes to it, so the load
             // has to look at the kind of file first or it would hang here.
             ASSERT_EQ(::mkfifo(File(kPath).c_str(), 0600), 0);
         },
         "is a FIFO"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that no folder, FIFO or damaged file is carried over into
        // the next.
        std::filesystem::remove_all(folder_.Path());
        std::filesystem::create_directory(folder_.Path());
        {
            // This session has no fault plan, so the record of 64 and its mark are in good order
            // before the trouble starts.
            Session first(folder_.Path(), save_test::kOffline);
            SaveScore(first.World(), 64);
        }
        auto plan = std::make_shared<FileFaultPlan>();
        c.make(*plan);
        // Taken after make, so the damaged case is compared with its damaged bytes. A folder or
        // FIFO is not read, as reading the FIFO would block.
        const auto contentBefore =
            std::filesystem::is_regular_file(File(kPath)) ? save_test::ReadFile(File(kPath)) : "";
        engine::LogCapture log(engine::LogCapture::Echo::Off);
        {
            Session session(folder_.Path(), save_test::kOffline, plan);
            ScoreSavable savable;
            EXPECT_FALSE(savable.LoadInformation(session.World(), kPath)) << c.name;
            EXPECT_TRUE(savable.IsSavingRefused(kPath)) << c.name;
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.says)) << c.name;
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "left alone and not saved this session"))
                << c.name;
            // The number of lines after the load is the limit: the refused saves below must not
            // add another.
            const std::size_t linesOfTheLoad = log.Lines().size();
            // The owner's usual answer to a failed load: defaults, saved at once, and more saves later.
            savable.CreateInformation(kPath);
            // The savable now holds the default score of 0, so a single save that got through
            // would replace the record of 64. Repeating it shows that the refusal lasts and stays
            // silent.
            for (int save = 0; save < 3; ++save) {
                EXPECT_FALSE(savable.SaveInformation(session.World(), kPath)) << c.name;
            }
            EXPECT_EQ(log.Lines().size(), linesOfTheLoad) << c.name << ": the load said it, once";
        }
        // The session has ended by now, so anything written as it closed would be noticed too.
        if (std::filesystem::is_regular_file(File(kPath))) {
            EXPECT_EQ(save_test::ReadFile(File(kPath)), contentBefore) << c.name;
        } else {
            EXPECT_TRUE(std::filesystem::exists(File(kPath))) << c.name;
        }
        // In the case with no room, this also means that no partly written copy stays behind.
        EXPECT_TRUE(save_test::FilesStartingWith(folder_.Path(), "TPI.bin.damaged-").empty()) << c.name;
    }

    // Once the trouble is over, the record is there again.
    std::filesystem::remove_all(folder_.Path());
    std::filesystem::create_directory(folder_.Path());
    {
        Session first(folder_.Path(), save_test::kOffline);
        SaveScore(first.World(), 64);
    }
    auto plan = std::make_shared<FileFaultPlan>();
    plan->Fail(engine::FileStep::Read, "TPI.bin", EIO);
    {
        engine::LogCapture log(engine::LogCapture::Echo::Off);
        Session blocked(folder_.Path(), save_test::kOffline, plan);
        ScoreSavable savable;
        EXPECT_FALSE(savable.LoadInformation(blocked.World(), kPath));
    }
    // The refusal is not stored in the folder. A session without the fault reads the untouched 64,
    // and its owner may save again.
    Session next(folder_.Path(), save_test::kOffline);
    ScoreSavable savable;
    ASSERT_TRUE(savable.LoadInformation(next.World(), kPath));
    EXPECT_EQ(savable.score, 64);
    EXPECT_FALSE(savable.IsSavingRefused(kPath));
}

TEST_F(SaveLoadServiceTest, ASaveCutOffBeforeItsRenameKeepsTheOldRecordAndItsTemporaryIsSweptAtTheNextLoad) {
    auto plan = std::make_shared<FileFaultPlan>();
    {
        Session session(folder_.Path(), save_test::kOffline, plan);
        SaveScore(session.World(), 1);
        // Set after the first save, so score 1 is already in place. Stop ends the save at the
        // rename with its temporary file left lying there, as a crash would.
        plan->Stop(engine::FileStep::Rename, "TPI.bin");
        engine::LogCapture log(engine::LogCapture::Echo::Off);
        ScoreRecord newer;
        newer.score = 2;
        EXPECT_FALSE(SaveLoadService::SaveInformation(session.World(), newer, kPath));
    }
    // An ASSERT, because the check at the end that the temporary is gone would prove nothing if it
    // had never existed.
    ASSERT_EQ(save_test::FilesStartingWith(folder_.Path(), "TPI.bin.tmp-").size(), 1U);

    engine::LogCapture log(engine::LogCapture::Echo::Off);
    Session next(folder_.Path(), save_test::kOffline);
    const auto loaded = SaveLoadService::LoadInformation<ScoreRecord>(next.World(), kPath);

    ASSERT_TRUE(loaded.has_value());
    // The newer score of 2 was complete only in the temporary file, which is never taken for the
    // record.
    EXPECT_EQ(loaded->score, 1);
    EXPECT_TRUE(save_test::FilesStartingWith(folder_.Path(), "TPI.bin.tmp-").empty());
}

TEST_F(SaveLoadServiceTest, AHugeFileIsRefusedUnreadAndKeptOnlyInPart) {
    auto plan = std::make_shared<FileFaultPlan>();
    Session session(folder_.Path(), save_test::kOffline, plan);
    SaveScore(session.World(), 3);
    // Grows the file to 1,073,741,824 bytes. The valid record still stands at its start and the
    // rest reads as zeros, so only the size speaks against it.
    std::filesystem::resize_file(File(kPath), std::uintmax_t{1} << 30);
    engine::LogCapture log(engine::LogCapture::Echo::Off);
    {
        // Without room for a copy nothing reads the file at all.
        plan->Fail(engine::FileStep::Open, "TPI.bin.damaged-", ENOSPC, 1);
        ScoreSavable blocked;
        EXPECT_FALSE(blocked.LoadInformation(session.World(), kPath));
        // The size is enough to refuse the file, and the copy's own file is opened before the
        // source is read, so not one read is asked for.
        EXPECT_EQ(plan->Asked(engine::FileStep::Read, "TPI.bin"), 0);
        EXPECT_TRUE(blocked.IsSavingRefused(kPath));
    }
    log.Clear();
    // The fault was good for one failure and is used up, so this load can keep its copy, and that
    // is what allows the save at the end.
    ScoreSavable savable;

    EXPECT_FALSE(savable.LoadInformation(session.World(), kPath));

    EXPECT_EQ(log.Count("DeserializationError: "), 1U);
    const auto copies = save_test::FilesStartingWith(folder_.Path(), "TPI.bin.damaged-");
    ASSERT_EQ(copies.size(), 1U);
    // The copy stops at the limit instead of taking the whole gigabyte, so a huge file cannot
    // double its use of the disk.
    EXPECT_EQ(std::filesystem::file_size(File(copies.front())), engine::DataFolder::kMaxCopyAsideBytes);
    // The owner may now write its defaults over it.
    savable.CreateInformation(kPath);
    EXPECT_TRUE(savable.SaveInformation(session.World(), kPath));
}

TEST_F(SaveLoadServiceTest, ACrashLoopOnADamagedFileKeepsOnlyTheNewestCopies) {
    for (int boot = 0; boot < 6; ++boot) {
        Session session(folder_.Path(), save_test::kOffline);
        // The number makes each copy recognisable, so the test can tell which of them were kept
        // and not only how many.
        save_test::WriteFile(File(kPath), "not a record " + std::to_string(boot));
        engine::LogCapture log(engine::LogCapture::Echo::Off);
        EXPECT_FALSE(SaveLoadService::LoadInformation<ScoreRecord>(session.World(), kPath).has_value());
    }
    const auto copies = save_test::FilesStartingWith(folder_.Path(), "TPI.bin.damaged-");
    ASSERT_EQ(copies.size(), static_cast<std::size_t>(engine::DataFolder::kKeptCopies));
    std::vector<std::string> contents;
    for (const std::string& copy : copies) {
        contents.push_back(save_test::ReadFile(File(copy)));
    }
    // The listing need not come in order of age, so the contents are sorted before they are
    // compared.
    std::sort(contents.begin(), contents.end());
    // Of the boots 0 to 5 the last three remain. The list assumes that kKeptCopies is 3 and has to
    // change along with it.
    EXPECT_EQ(contents, (std::vector<std::string>{"not a record 3", "not a record 4", "not a record 5"}));
}

TEST_F(SaveLoadServiceTest, SavableRoundTripsItsValuesAndKeepsThemWhenNothingIsThere) {
    Session session(folder_.Path(), save_test::kOffline);
    engine::World& world = session.World();
    ScoreSavable savable;
    EXPECT_FALSE(savable.LoadInformation(world, kPath));
    // A missing file does not bring in the defaults, which would be 0. The owner has to call
    // CreateInformation itself.
    EXPECT_EQ(savable.score, -1);

    savable.CreateInformation(kPath);
    savable.score = 12;
    savable.names = {"x"};
    // A missing file, unlike one that cannot be read, does not lead to a refusal, so the first
    // save goes through.
    ASSERT_TRUE(savable.SaveInformation(world, kPath));

    // A second object, so the values can only have come from the file.
    ScoreSavable reloaded;
    ASSERT_TRUE(reloaded.LoadInformation(world, kPath));
    EXPECT_EQ(reloaded.score, 12);
    EXPECT_EQ(reloaded.names, std::vector<std::string>{"x"});
}

} // namespace
