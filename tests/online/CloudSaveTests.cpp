// The player's cloud document: written from the records in memory, read back on a fresh install,
// taken whole or not at all, and never written over before it has been read.

#include "core/services/ServicesContainer.h"
#include "data/auth/AuthSaveLoadService.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/locations/LocationsDataService.h"
#include "engine/persist/BinarySerializer.h"
#include "flow/MenuManager.h"
#include "flow/StartupTestSupport.h"
#include "online/platform/CloudDocumentStore.h"
#include "online/platform/LocalGameServicesAccount.h"
#include "tutorial/TutorialControlService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using namespace vexium;
using startup_test::GameSession;

namespace {

// The local account signs in under the profile name "Player" by default, so this is the key its
// document is stored under. It is built during static initialization, before any session exists.
const std::string kPlayerId = LocalGameServicesAccount::UserIdOf("Player");

// The records a cloud document carries, in their save-file form, from the owners in memory.
struct RecordBytes {
    // Holding the serialized bytes lets records be compared after the session that owned them is
    // gone. The defaulted comparison is true only if all seven match byte for byte.
    std::vector<std::byte> augments, weapons, main, experience, hero, locations, shop;
    bool operator==(const RecordBytes&) const = default;
};

// Takes a snapshot of the records in memory, not of the files on disk. It needs a booted session,
// since the controllers and services are reached through their global access points. The result is
// a copy, so later changes in the game do not alter it.
RecordBytes ReadRecords() {
    RecordBytes bytes;
    bytes.augments = engine::Serialize(AugmentsDataController::I()->Progress());
    bytes.weapons = engine::Serialize(WeaponDataController::I()->Progress());
    bytes.main = engine::Serialize(DataController::I()->Progress());
    bytes.experience = engine::Serialize(
        ServicesContainer::GetService<PlayerExperienceService>()->GetSerializableProgress());
    bytes.hero = engine::Serialize(EvolveDataController::I()->Progress());
    bytes.locations =
        engine::Serialize(ServicesContainer::GetService<LocationsDataService>()->GetSerializableProgress());
    bytes.shop = engine::Serialize(StoreDataController::I()->Progress());
    return bytes;
}

// A new installation: every file of the data folder goes, except the local cloud's own database.
void WipeLocalFiles(const std::filesystem::path& root) {
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        // Only the top level of the folder is walked, so the database is kept by its file name
        // there, while remove_all takes each other entry with everything below it.
        if (entry.path().filename() != FirestoreLocalData::kDatabaseFile) {
            std::filesystem::remove_all(entry.path());
        }
    }
}

// Reads the stored document through a store of its own, apart from the running game, so the tests
// see what really reached the database. The result is empty when the user has no document.
std::optional<CloudDocumentStore::StoredDocument> StoredDocumentOf(const std::filesystem::path& root,
                                                                   const std::string& userId) {
    CloudDocumentStore store(root / std::string(FirestoreLocalData::kDatabaseFile));
    bool failed = false;
    std::optional<CloudDocumentStore::StoredDocument> stored = store.Read(userId, failed);
    // A read error fails the test here, so a caller does not take it for a user without a
    // document.
    EXPECT_FALSE(failed);
    return stored;
}

class CloudSaveTest : public ::testing::Test {
protected:
    // A first installation that plays a while and uploads its progress; the records it uploaded.
    RecordBytes PlayAndUpload() {
        GameSession session(folder_.Path(), save_test::kOnline);
        // EXPECT is used instead of ASSERT because this function returns a value, and ASSERT works
        // only in void functions.
        EXPECT_TRUE(session.BootUntilStartupOver());
        // Uploads wait until the cloud read is over. Checking it here makes a failed start-up show
        // up before the upload that depends on it.
        EXPECT_TRUE(FirestoreLocalData::Current().Done);
        // The changes below move the records away from a new player's values, so a later match
        // with the upload cannot come from defaults. The amounts return in other tests: 3 Shotgun
        // shards would show that a weapon record was taken.
        DataController::I()->CoinsRewarded(777, true);
        DataController::I()->GemsRewarded(31, true);
        WeaponDataController::I()->AddWeaponShard(WeaponType::Shotgun, 3, true);
        // Unlocked, as a cloud copy of a locked augment with shards comes back unlocked.
        AugmentsDataController::I()->AddAugmentShard(AugmentType::Ricochet, 4, true);
        AugmentsDataController::I()->UnlockAugment(AugmentType::Ricochet);
        EvolveDataController::I()->SubmitPerkLevelByType(TreePerks::Health);
        StoreDataController::I()->LabKeysRewarded(2, true);
        // The last test relies on this experience: it takes the saved player past the threshold
        // beyond which the start-up reads no document.
        ServicesContainer::GetService<PlayerExperienceService>()->SubmitExperience(60);
        // The flag stands for having played, in spite of its name: true here is stored as
        // hasPlayedOnce true and comes back as true on a restored install.
        ServicesContainer::GetService<AuthSaveLoadService>()->SubmitFirstTimePlay(true);
        // The upload comes after all the changes because it takes the records as they stand in
        // memory at this moment.
        FirestoreLocalData::SaveDataInFirebase("Navigate to page index 2");
        // The snapshot is built before the local session is destroyed, so it still reads the live
        // controllers.
        return ReadRecords();
    }

    // Sessions within one test share this folder, so the second one finds the first one's files
    // unless WipeLocalFiles has run in between.
    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
};

TEST_F(CloudSaveTest, AFreshInstallRestoresEveryRecordAndOpensTheMenuWithTheTutorialDone) {
    const RecordBytes uploaded = PlayAndUpload();
    const std::optional<CloudDocumentStore::StoredDocument> stored =
        StoredDocumentOf(folder_.Path(), kPlayerId);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->document.UserID, kPlayerId);
    EXPECT_EQ(stored->document.hasPlayedOnce, true);
    // Only the database is left, so a record that matches the upload later can have come from
    // nowhere but the cloud document.
    WipeLocalFiles(folder_.Path());

    GameSession session(folder_.Path(), save_test::kOnline);
    ASSERT_TRUE(session.BootUntilStartupOver());
    const RecordBytes restored = ReadRecords();
    // The records are compared one by one, not as a whole, so a failure names the one that was not
    // restored.
    EXPECT_TRUE(restored.augments == uploaded.augments);
    EXPECT_TRUE(restored.weapons == uploaded.weapons);
    EXPECT_TRUE(restored.main == uploaded.main);
    EXPECT_TRUE(restored.experience == uploaded.experience);
    EXPECT_TRUE(restored.hero == uploaded.hero);
    EXPECT_TRUE(restored.locations == uploaded.locations);
    EXPECT_TRUE(restored.shop == uploaded.shop);
    EXPECT_TRUE(ServicesContainer::GetService<AuthSaveLoadService>()->GetIsFirstTimePlay());
    EXPECT_TRUE(session.Shown("MainMenuUI")) << "a restored player opens the menu";
    EXPECT_FALSE(session.Shown("NarrativeCanvas"));
    // These tests use stage 5 as the border: a restored player is at 5 or above, a new player
    // below it.
    EXPECT_GE(ServicesContainer::GetService<TutorialControlService>()->ActiveTutorialStage().TutorialStage(),
              5);
}

TEST_F(CloudSaveTest, APullEndingAfterANewPlayersStartIsTakenAtTheNextReturnToTheMenu) {
    const RecordBytes uploaded = PlayAndUpload();
    // The version is kept to tell later whether anything has been uploaded, since an upload raises
    // it.
    const std::int64_t cloudVersion = StoredDocumentOf(folder_.Path(), kPlayerId)->version;
    WipeLocalFiles(folder_.Path());

    GameSession session(folder_.Path(), save_test::kOnline);
    // Set before the boot steps run, because the read starts during them.
    FirestoreLocalData::LocalAnswer().readSeconds = 30.0; // well past the start-up's time-out
    // The start-up gives up waiting by itself well within these 20 seconds, while the read takes
    // 30, so the boot succeeds with the read still open.
    ASSERT_TRUE(session.BootUntilStartupOver(20.0));
    EXPECT_FALSE(FirestoreLocalData::Current().Done);
    // This second baseline holds the new player's records. Comparing with it after the read ends
    // shows that nothing was replaced behind the running game.
    const RecordBytes fresh = ReadRecords();
    EXPECT_FALSE(fresh.main == uploaded.main) << "the start-up went on as a new player";

    // The 40 seconds leave room for what remains of the 30-second read.
    ASSERT_TRUE(session.StepUntil([] { return FirestoreLocalData::Current().Done; }, 40.0));
    // The coin amount is taken out of the uploaded bytes because the main record is compared by
    // its coins alone from here on.
    const int cloudCoins = engine::Deserialize<SaveDataClass>(uploaded.main).Value().CurrentCoinsAmount;
    EXPECT_NE(DataController::I()->Progress().CurrentCoinsAmount, cloudCoins)
        << "never taken in the middle of a run";
    EXPECT_TRUE(ReadRecords().weapons == fresh.weapons);
    FirestoreLocalData::SaveDataInFirebase("Prepare Game");
    // Both ways to upload are tried, a direct call and a pause. The read is finished by now, but
    // its document still waits to be adopted, and until then an upload would replace the cloud
    // progress with the new player's.
    session.World().SendApplicationPause(true);
    EXPECT_EQ(StoredDocumentOf(folder_.Path(), kPlayerId)->version, cloudVersion)
        << "the new player's records do not replace the cloud progress";

    // The return to the menu is the point where the waiting document is adopted, so the snapshot
    // after it has to match the upload and no longer the new player's baseline.
    MenuManager::I()->PrepareMenu(false, true, 0, 0, 0, false, 0, false, false, false);
    const RecordBytes adopted = ReadRecords();
    EXPECT_TRUE(adopted.weapons == uploaded.weapons);
    EXPECT_TRUE(adopted.augments == uploaded.augments);
    EXPECT_TRUE(adopted.hero == uploaded.hero);
    EXPECT_TRUE(adopted.experience == uploaded.experience);
    EXPECT_EQ(DataController::I()->Progress().CurrentCoinsAmount, cloudCoins);
    EXPECT_GE(ServicesContainer::GetService<TutorialControlService>()->ActiveTutorialStage().TutorialStage(),
              5);
    const std::optional<CloudDocumentStore::StoredDocument> after =
        StoredDocumentOf(folder_.Path(), kPlayerId);
    // The test itself calls no save after PrepareMenu, so the higher version has to come from the
    // return to the menu.
    EXPECT_GT(after->version, cloudVersion) << "from the menu on, uploads go on";
    // The new upload carries the adopted weapons, which shows that adoption comes before
    // uploading.
    EXPECT_EQ(after->document.WeaponDataProgress, uploaded.weapons);
}

TEST_F(CloudSaveTest, ADocumentThatCannotBeTakenWholeIsNotTakenAtAllNorWrittenOver) {
    PlayAndUpload();
    const std::optional<CloudDocumentStore::StoredDocument> good =
        StoredDocumentOf(folder_.Path(), kPlayerId);
    ASSERT_TRUE(good.has_value());

    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each one changes
        // a single field and leaves the others good, so taking the document in part would be
        // visible.
        void (*spoil)(CloudSaveDocument&);
        const char* error;
    };
    const Case cases[] = {
        {"a damaged record",
         [](CloudSaveDocument& d) { d.ShopDataProgress = std::vector<std::byte>(12, std::byte{0x5a}); },
         "FLD: error ShopDataProgress"},
        {"a record of another kind", [](CloudSaveDocument& d) { d.WeaponDataProgress = d.HeroDataProgress; },
         "FLD: error WeaponDataProgress"},
        {"another user's document",
         [](CloudSaveDocument& d) { d.UserID = LocalGameServicesAccount::UserIdOf("Other"); },
         "FLD: error the document belongs to another user"},
    };
    // Counts on from the good version, so each write is one higher: from a good version of 4 the
    // cases would write 5, 6 and 7.
    std::int64_t version = good->version;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the good document, so the damage of one does not carry over to the
        // next.
        CloudSaveDocument spoiled = good->document;
        c.spoil(spoiled);
        {
            // The inner block closes this store before the session below opens the same database
            // file.
            CloudDocumentStore store(folder_.Path() / std::string(FirestoreLocalData::kDatabaseFile));
            ASSERT_EQ(store.Write(kPlayerId, ++version, spoiled), CloudDocumentStore::WriteResult::Written);
        }
        // Wiping keeps the database and removes the rest, so the session starts as a fresh install
        // that meets the spoiled document.
        WipeLocalFiles(folder_.Path());
        GameSession session(folder_.Path(), save_test::kOnline);
        // A capture for each case keeps an error logged by an earlier case from satisfying the
        // check below.
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        ASSERT_TRUE(session.BootUntilStartupOver());
        EXPECT_TRUE(log.Contains(c.error));
        EXPECT_TRUE(FirestoreLocalData::Current().Done) << "a failed read still ends the step";
        EXPECT_FALSE(FirestoreLocalData::AdoptedProgress());
        // Weapons and augments are both checked because one of them may be the spoiled record.
        // With a damaged shop record the weapons are still readable, and taking them would give 3
        // shards instead of 0; with a spoiled weapon record the augment level reveals a partial
        // take.
        EXPECT_EQ(WeaponDataController::I()->GetWeaponByType(WeaponType::Shotgun).ShardsAmount, 0);
        EXPECT_EQ(AugmentsDataController::I()->GetAugmentByType(AugmentType::Ricochet).Level, 0);
        EXPECT_LT(
            ServicesContainer::GetService<TutorialControlService>()->ActiveTutorialStage().TutorialStage(), 5)
            << "nothing was taken: a new player";
        FirestoreLocalData::SaveDataInFirebase("Prepare Game");
        // The whole document is compared, so an upload that changed even one field would be
        // noticed.
        EXPECT_EQ(StoredDocumentOf(folder_.Path(), kPlayerId)->document, spoiled)
            << "a document that was not read is not written over";
    }
}

TEST_F(CloudSaveTest, UploadsNeedANetworkAndAFinishedReadAndAPlayerWithProgressReadsNothing) {
    PlayAndUpload(); // local experience is past the reading threshold now
    const std::int64_t version = StoredDocumentOf(folder_.Path(), kPlayerId)->version;

    // Nothing was wiped, so this session starts from the files the first one saved, with its
    // experience.
    GameSession session(folder_.Path(), save_test::kOnline);
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    ASSERT_TRUE(session.BootUntilStartupOver());
    EXPECT_TRUE(log.Contains("FLD: FirebaseAuthFlow OnSuccess"));
    EXPECT_FALSE(log.Contains("FLD: FirebaseAuthFlow Has More EXP"));
    // Skipping the read also ends this step. Otherwise uploads would stay closed for a player who
    // has local progress.
    EXPECT_TRUE(FirestoreLocalData::Current().Done);
    session.World().SendApplicationPause(true);
    // Exactly one more than before: the pause uploads once, and the start-up before it uploaded
    // nothing.
    EXPECT_EQ(StoredDocumentOf(folder_.Path(), kPlayerId)->version, version + 1) << "a pause uploads";

    // The network goes away after a complete sign-in and a finished step, so it is the only
    // condition missing for the upload.
    session.World().Net().SetReachability(save_test::kOffline);
    FirestoreLocalData::SaveDataInFirebase("Prepare Menu");
    EXPECT_EQ(StoredDocumentOf(folder_.Path(), kPlayerId)->version, version + 1) << "no network, no upload";
}

} // namespace
