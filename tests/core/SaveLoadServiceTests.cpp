#include "core/SaveTestSupport.h"
#include "core/saving/SavableInformationPreset.h"
#include "core/saving/SaveLoadService.h"
#include "engine/persist/PreferenceStore.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace vexium;
using save_test::Damage;
using save_test::Session;

namespace {

struct ScoreRecord : ISaveSerializable {
    static constexpr std::string_view kTypeName = "ScoreRecord";
    int score = 0;
    std::vector<std::string> names;
    template <class Archive> void Serialize(Archive& ar) { ar(score, names); }
};

struct OtherRecord : ISaveSerializable {
    static constexpr std::string_view kTypeName = "OtherRecord";
    int score = 0;
    std::vector<std::string> names;
    template <class Archive> void Serialize(Archive& ar) { ar(score, names); }
};

class ScoreSavable : public SavableInformationPreset<ScoreRecord> {
public:
    int score = -1;
    std::vector<std::string> names;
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
    void DeserializeInformation(ScoreRecord record) override {
        score = record.score;
        names = std::move(record.names);
    }
};

constexpr std::string_view kPath = "TPI.bin";

class SaveLoadServiceTest : public ::testing::Test {
protected:
    std::filesystem::path File(std::string_view name) const { return folder_.Path() / name; }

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
    EXPECT_FALSE(prefs.HasKey("/TPI.bin"));
    EXPECT_FALSE(prefs.HasKey(File(kPath).string()));

    Session next(folder_.Path(), save_test::kOffline);
    const auto loaded = SaveLoadService::LoadInformation<ScoreRecord>(next.World(), kPath);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->score, 42);
    EXPECT_EQ(loaded->names, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SaveLoadServiceTest, ARecordCountsAsPresentOnlyWithItsFileAndAMarkOfOne) {
    struct Case {
        const char* name;
        bool keepFile;
        bool keepMark;
        int markValue;
        bool present;
    };
    const std::vector<Case> cases = {
        {"file and mark 1", true, true, 1, true},
        {"file without mark", true, false, 0, false},
        {"mark without file", false, true, 1, false},
        {"mark 0", true, true, 0, false},
        {"mark 2", true, true, 2, false},
    };
    for (const Case& c : cases) {
        Session session(folder_.Path(), save_test::kOffline);
        engine::World& world = session.World();
        SaveScore(world, 7);
        if (!c.keepFile) {
            std::filesystem::remove(File(kPath));
        }
        if (c.keepMark) {
            world.Prefs().SetInt(kPath, c.markValue);
        } else {
            world.Prefs().DeleteKey(kPath);
        }
        EXPECT_EQ(SaveLoadService::IsCreatingNewInformationNecessary(world, kPath), !c.present) << c.name;
        EXPECT_EQ(SaveLoadService::LoadInformation<ScoreRecord>(world, kPath).has_value(), c.present)
            << c.name;
    }
}

TEST_F(SaveLoadServiceTest, AFailedWriteKeepsTheOldFileAndItsMarkAndMarksNothingNew) {
    Session session(folder_.Path(), save_test::kOffline);
    engine::World& world = session.World();
    engine::LogCapture log(engine::LogCapture::Echo::Off);

    // A folder where the file should be: the write cannot put a file there.
    std::filesystem::create_directory(File("blocked.dat"));
    EXPECT_FALSE(SaveLoadService::SaveInformation(world, ScoreRecord{}, "blocked.dat"));
    EXPECT_FALSE(world.Prefs().HasKey("blocked.dat"));

    // A record the format cannot hold fails before anything is written.
    SaveScore(world, 5);
    const std::string before = save_test::ReadFile(File(kPath));
    ScoreRecord tooLarge;
    tooLarge.names = {std::string(std::size_t{2} << 20, 'x')};
    EXPECT_FALSE(SaveLoadService::SaveInformation(world, tooLarge, kPath));
    EXPECT_EQ(save_test::ReadFile(File(kPath)), before);
    const auto loaded = SaveLoadService::LoadInformation<ScoreRecord>(world, kPath);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->score, 5);
}

TEST_F(SaveLoadServiceTest, ADamagedFileLoadsAsAbsentWithOneLogLineAndAKeptCopy) {
    for (const Damage damage : {Damage::CutShort, Damage::FlippedByte}) {
        Session session(folder_.Path(), save_test::kOffline);
        engine::World& world = session.World();
        SaveScore(world, 99);
        const std::string damaged = save_test::Damaged(save_test::ReadFile(File(kPath)), damage);
        save_test::WriteFile(File(kPath), damaged);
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
        EXPECT_TRUE(log.Contains(copies.front()));
    }
}

TEST_F(SaveLoadServiceTest, AFileOfAnotherRecordTypeLoadsAsAbsentWithoutADeserializationErrorButIsKept) {
    Session session(folder_.Path(), save_test::kOffline);
    engine::World& world = session.World();
    ASSERT_TRUE(SaveLoadService::SaveInformation(world, OtherRecord{}, kPath));
    engine::LogCapture log(engine::LogCapture::Echo::Off);

    EXPECT_FALSE(SaveLoadService::LoadInformation<ScoreRecord>(world, kPath).has_value());

    EXPECT_EQ(log.Count("DeserializationError"), 0U);
    EXPECT_EQ(save_test::FilesStartingWith(folder_.Path(), "TPI.bin.damaged-").size(), 1U);
}

TEST_F(SaveLoadServiceTest, SavableRoundTripsItsValuesAndKeepsThemWhenNothingIsThere) {
    Session session(folder_.Path(), save_test::kOffline);
    engine::World& world = session.World();
    ScoreSavable savable;
    EXPECT_FALSE(savable.LoadInformation(world, kPath));
    EXPECT_EQ(savable.score, -1);

    savable.CreateInformation(kPath);
    savable.score = 12;
    savable.names = {"x"};
    ASSERT_TRUE(savable.SaveInformation(world, kPath));

    ScoreSavable reloaded;
    ASSERT_TRUE(reloaded.LoadInformation(world, kPath));
    EXPECT_EQ(reloaded.score, 12);
    EXPECT_EQ(reloaded.names, std::vector<std::string>{"x"});
}

} // namespace
