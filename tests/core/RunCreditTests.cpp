// The run credit: saves held while it is open, one credit file before any record's file, a credit
// file left by a crash played again at the start, and a credit that could not be saved held until it
// can.

#include "core/SaveTestSupport.h"
#include "core/saving/RunCredit.h"
#include "core/saving/RunCreditRecord.h"
#include "core/saving/SaveRecordFiles.h"
#include "engine/persist/BinarySerializer.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "support/FileFaultPlan.h"

using namespace vexium;
using save_test::Session;
using test_support::FileFaultPlan;

namespace {

// Every path in these tests holds this one type, so the count alone shows which write reached
// which file.
struct CountRecord {
    static constexpr std::string_view kTypeName = "CountRecord";
    int count = 0;
    template <class Archive> void Serialize(Archive& ar) { ar(count); }
};

// Reads the way the owners of the records do, so a record held by an open credit is found before
// the one on disk. It gives -1 when nothing could be loaded for whatever reason, which is why the
// tests write only counts of 0 and above.
int CountIn(engine::World& world, std::string_view path) {
    engine::LoadResult<CountRecord> loaded = ReadSaveRecord<CountRecord>(world, path);
    return loaded ? loaded.Value().count : -1;
}

// Goes straight to the data folder, past the credit. While a credit is held the two readers may
// disagree: 3 from CountIn and 1 from here for the same path.
int CountOnDisk(engine::World& world, std::string_view path) {
    engine::LoadResult<CountRecord> loaded = engine::LoadRecordFile<CountRecord>(world.Data(), path);
    return loaded ? loaded.Value().count : -1;
}

// A save that is only held counts as a success too, so this may be called while a credit is open.
// The ASSERT leaves just this helper when it fails; the calling test runs on.
void Write(engine::World& world, std::string_view path, int count) {
    CountRecord record;
    record.count = count;
    ASSERT_TRUE(WriteSaveRecord(world, path, record));
}

// A credit file as a close writes it, holding these counts.
void WriteCreditFile(engine::World& world, const std::vector<std::pair<std::string, int>>& files) {
    RunCreditRecord credit;
    for (const auto& [path, count] : files) {
        CountRecord record;
        record.count = count;
        CreditedFile file;
        file.path = path;
        // Each entry carries a whole serialized record, not a difference to add. The bytes are
        // converted one at a time because Serialize yields std::byte and the entry stores
        // std::uint8_t.
        for (const std::byte b : engine::Serialize(record)) {
            file.bytes.push_back(static_cast<std::uint8_t>(b));
        }
        credit.files.push_back(std::move(file));
    }
    // Saved directly to the folder without touching RunCredit, so the file looks like one left by
    // an earlier process.
    ASSERT_TRUE(engine::SaveRecordFile(world.Data(), RunCredit::kFileName, credit));
}

// The folder outlives the sessions opened on it, which lets one test play several starts of the
// program. The log is captured over the whole test, across those sessions.
class RunCreditTest : public ::testing::Test {
protected:
    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

TEST_F(RunCreditTest, AnOpenCreditHoldsEverySaveUntilItClosesAndThenWritesThemAll) {
    Session session(folder_.Path(), save_test::kOffline);
    engine::World& world = session.World();
    // Saved before the credit opens, so the disk has an old value of 1 to compare with while the
    // newer ones are held.
    Write(world, "Wallet.dat", 1);
    RunCredit& current = RunCredit::Current();
    current.Open();
    // Two saves of the same path while held: the later one replaces the earlier, so reads give 3
    // and the close writes 3.
    Write(world, "Wallet.dat", 2);
    Write(world, "Wallet.dat", 3);
    Write(world, "Experience.dat", 7);
    EXPECT_EQ(CountOnDisk(world, "Wallet.dat"), 1) << "nothing reaches the disk while the credit is open";
    EXPECT_EQ(CountOnDisk(world, "Experience.dat"), -1);
    EXPECT_EQ(CountIn(world, "Wallet.dat"), 3) << "a read finds the held record";

    EXPECT_TRUE(current.Close(world.Data()));
    EXPECT_FALSE(current.IsHolding());
    EXPECT_EQ(CountOnDisk(world, "Wallet.dat"), 3);
    EXPECT_EQ(CountOnDisk(world, "Experience.dat"), 7);
    EXPECT_FALSE(world.Data().Exists(RunCredit::kFileName)) << "a finished credit leaves no file";
    Write(world, "Wallet.dat", 4);
    EXPECT_EQ(CountOnDisk(world, "Wallet.dat"), 4) << "after the close saves go to the disk again";
}

TEST_F(RunCreditTest, ACreditLeftByACrashIsPlayedAtTheStartAndPlayingItTwiceChangesNothing) {
    {
        Session session(folder_.Path(), save_test::kOffline);
        // The crash came after the credit and the first of its records were written.
        WriteCreditFile(session.World(), {{"Wallet.dat", 30}, {"Experience.dat", 60}});
        // No credit is open here, so both saves go to the disk. The wallet already matches the
        // credit at 30, while the experience is still the old 10 and has to become 60.
        Write(session.World(), "Wallet.dat", 30);
        Write(session.World(), "Experience.dat", 10);
    }
    std::string wallet;
    std::string experience;
    {
        Session session(folder_.Path(), save_test::kOffline);
        RunCredit::Current().FinishInterrupted(session.World().Data());
        EXPECT_EQ(CountOnDisk(session.World(), "Wallet.dat"), 30);
        EXPECT_EQ(CountOnDisk(session.World(), "Experience.dat"), 60);
        EXPECT_FALSE(session.World().Data().Exists(RunCredit::kFileName));
        EXPECT_TRUE(log_.Contains("Run credit: the end of the last run was cut off"));
        // The bytes are kept, not just the counts, so the second playing is compared with the
        // exact files the first one left.
        wallet = save_test::ReadFile(folder_.Path() / "Wallet.dat");
        experience = save_test::ReadFile(folder_.Path() / "Experience.dat");
        // A crash after every record was written but before the credit file was deleted.
        WriteCreditFile(session.World(), {{"Wallet.dat", 30}, {"Experience.dat", 60}});
    }
    Session session(folder_.Path(), save_test::kOffline);
    // An entry replaces the whole file, so playing it over finished records gives the same result:
    // the wallet stays 30 and does not become 60.
    RunCredit::Current().FinishInterrupted(session.World().Data());
    EXPECT_EQ(save_test::ReadFile(folder_.Path() / "Wallet.dat"), wallet);
    EXPECT_EQ(save_test::ReadFile(folder_.Path() / "Experience.dat"), experience);
}

TEST_F(RunCreditTest, ACreditFileNamesOnlySaveFilesOfTheDataFolder) {
    Session session(folder_.Path(), save_test::kOffline);
    // Five entries that must be refused come before the good one, so the last check also shows
    // that a skipped entry does not end the playing of the rest.
    WriteCreditFile(session.World(), {{"prefs.json", 1},
                                      {"../Outside.dat", 1},
                                      {"sub/Inner.dat", 1},
                                      {".hidden.dat", 1},
                                      {std::string(RunCredit::kFileName), 1},
                                      {"Wallet.dat", 5}});
    RunCredit::Current().FinishInterrupted(session.World().Data());
    EXPECT_EQ(CountOnDisk(session.World(), "Wallet.dat"), 5);
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "prefs.json"));
    EXPECT_FALSE(std::filesystem::exists(folder_.Path().parent_path() / "Outside.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "sub"));
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / ".hidden.dat"));
    // One log line for each refused entry. For the credit file's own name this count is the only
    // check, as the others are also looked for on disk.
    EXPECT_EQ(log_.Count("Run credit: skipped"), 5u);
}

TEST_F(RunCreditTest, ADamagedCreditFileIsKeptAsideAndCreditsNothing) {
    {
        Session session(folder_.Path(), save_test::kOffline);
        WriteCreditFile(session.World(), {{"Wallet.dat", 30}});
        // The disk holds 1 and the credit 30, so a credit played in spite of its damage would show
        // up as 30.
        Write(session.World(), "Wallet.dat", 1);
    }
    const std::filesystem::path credit = folder_.Path() / RunCredit::kFileName;
    save_test::WriteFile(credit,
                         save_test::Damaged(save_test::ReadFile(credit), save_test::Damage::FlippedByte));
    Session session(folder_.Path(), save_test::kOffline);
    RunCredit::Current().FinishInterrupted(session.World().Data());
    EXPECT_EQ(CountOnDisk(session.World(), "Wallet.dat"), 1);
    // The damaged file gives up its name, so a later start finds no credit there to play.
    EXPECT_FALSE(std::filesystem::exists(credit));
    EXPECT_EQ(save_test::FilesStartingWith(folder_.Path(), "RunCredit.dat.damaged").size(), 1u);
    EXPECT_TRUE(log_.Contains("is damaged"));
}

TEST_F(RunCreditTest, ACreditThatCannotBeSavedStaysHeldAndTheNextSaveFinishesIt) {
    // Shared with the session, so the test can add a fault after the session has begun and the
    // first record is on disk.
    const auto faults = std::make_shared<FileFaultPlan>();
    Session session(folder_.Path(), save_test::kOffline, faults);
    engine::World& world = session.World();
    Write(world, "Wallet.dat", 1);
    RunCredit& credit = RunCredit::Current();
    credit.Open();
    Write(world, "Wallet.dat", 2);
    Write(world, "Experience.dat", 7);
    // The fault names one record and strikes once. The credit file is therefore still written, the
    // close fails at the record, and the next attempt can succeed.
    faults->Fail(engine::FileStep::Write, "Experience.dat", ENOSPC, 1);
    EXPECT_FALSE(credit.Close(world.Data()));
    EXPECT_TRUE(credit.IsPending());
    EXPECT_TRUE(world.Data().Exists(RunCredit::kFileName)) << "the credit is on the disk for the next start";
    EXPECT_EQ(CountIn(world, "Experience.dat"), 7) << "the owners keep reading the held record";
    EXPECT_TRUE(log_.Contains("Run credit: the end of the run could not be saved"));

    // A later change of another record joins the credit and finishes it.
    Write(world, "Energy.dat", 3);
    // Close is not called again: the save of Energy.dat alone retried the pending credit. All
    // three records must be on disk and the credit file gone as a result of that one call.
    EXPECT_FALSE(credit.IsHolding());
    EXPECT_EQ(CountOnDisk(world, "Wallet.dat"), 2);
    EXPECT_EQ(CountOnDisk(world, "Experience.dat"), 7);
    EXPECT_EQ(CountOnDisk(world, "Energy.dat"), 3);
    EXPECT_FALSE(world.Data().Exists(RunCredit::kFileName));
}

TEST_F(RunCreditTest, AFileDeletedWhileHeldIsNotWrittenBack) {
    Session session(folder_.Path(), save_test::kOffline);
    engine::World& world = session.World();
    RunCredit& credit = RunCredit::Current();
    credit.Open();
    Write(world, "Wallet.dat", 2);
    // The wallet exists only as a held record at this point. The removal has to drop that record,
    // because otherwise the close would create the file after its deletion.
    RemoveSaveFile(world, "Wallet.dat");
    // Shows that the removal dropped one path and left the credit itself open and working.
    Write(world, "Experience.dat", 7);
    EXPECT_TRUE(credit.Close(world.Data()));
    EXPECT_FALSE(world.Data().Exists("Wallet.dat"));
    EXPECT_EQ(CountOnDisk(world, "Experience.dat"), 7);
}

} // namespace
