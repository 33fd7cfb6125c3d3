// A returning player whose preference file was lost keeps every record: the save files that carry
// their marks in the preferences are read back, not written over.

#include "core/SaveTestSupport.h"
#include "core/services/ServicesContainer.h"
#include "data/auth/AuthSaveLoadService.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "data/locations/LocationsDataService.h"
#include "engine/persist/PreferenceStore.h"
#include "engine/platform/Log.h"
#include "flow/GameManager.h"
#include "flow/StartupTestSupport.h"
#include "tutorial/TutorialPhraseService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace vexium;
using startup_test::GameSession;

namespace {

// The save files whose presence hangs on a mark in the preferences.
const std::vector<std::string> kMarkedFiles = {"ExperienceDataoffline.dat", "LocationsData_offline.dat",
                                               "AuthDataController.dat", "TPI.bin"};

// Plays a first launch on a data folder, harms the preference file in one of four ways, launches
// the game again on the same folder and checks that the player's records survived. The first
// session ends before the harm is done, so the folder is the one thing the two launches share. The
// marked save files are read into a map from name to bytes before and after, so one comparison
// shows which file changed.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const std::string& name : kMarkedFiles) {
        contents[name] = save_test::ReadFile(folder / name);
    }
    return contents;
}

// A first launch into the first run, where the player wins a location, gains experience, signs in
// and gets past the tutorial; `experience` is what the player then has.
void PlayFirstLaunch(const std::filesystem::path& folder, int& experience) {
    // The session lives in this function alone, so its world is gone by the time the caller reads
    // or damages the files.
    GameSession session(folder);
    ASSERT_TRUE(session.BootUntilStartupOver());
    ASSERT_TRUE(GameManager::GetGameStatus());
    ServicesContainer::GetService<PlayerExperienceService>()->SubmitExperience(100);
    // Handed back through the reference because ASSERT macros can be used only in a function that
    // returns void.
    experience = ServicesContainer::GetService<PlayerExperienceService>()->Experience();
    // This one win is what the restart later sees as two open locations.
    ServicesContainer::GetService<LocationsDataService>()->SubmitLocationWin();
    ServicesContainer::GetService<AuthSaveLoadService>()->SetUserCredentials("player-7", "Seven");
    ServicesContainer::GetService<TutorialPhraseService>()->UpdateTutorialPhrase(5, 1);
}

class StartupPreferenceLossTest : public ::testing::Test {
protected:
    save_test::TempFolder folder_;
};

TEST_F(StartupPreferenceLossTest, NoRecordIsLostWithThePreferenceFile) {
    // Deleted leaves no file, Damaged a cut-off one. The two Marks cases keep a readable file in
    // which just the marks are missing or wrong.
    enum class Loss { Deleted, Damaged, MarksGone, MarksChanged };
    for (const Loss loss : {Loss::Deleted, Loss::Damaged, Loss::MarksGone, Loss::MarksChanged}) {
        SCOPED_TRACE(static_cast<int>(loss));
        // A new folder for each case, since a restart puts the marks back and would hide the next
        // loss.
        const save_test::TempFolder folder;
        int experience = 0;
        PlayFirstLaunch(folder.Path(), experience);
        const std::map<std::string, std::string> before = Contents(folder.Path());
        const std::filesystem::path prefsFile = folder.Path() / engine::PreferenceStore::kFileName;
        switch (loss) {
        case Loss::Deleted:
            std::filesystem::remove(prefsFile);
            break;
        case Loss::Damaged:
            // At most the first 20 bytes stay, so the file exists but its content breaks off.
            save_test::WriteFile(prefsFile, save_test::ReadFile(prefsFile).substr(0, 20));
            break;
        case Loss::MarksGone:
        case Loss::MarksChanged: {
            engine::PreferenceStore prefs{engine::DataFolder(folder.Path())};
            for (const std::string& name : kMarkedFiles) {
                if (loss == Loss::MarksGone) {
                    prefs.DeleteKey(name);
                } else {
                    // A mark reads 1 after a healthy start, so 2 is a key that is there with the
                    // wrong value.
                    prefs.SetInt(name, 2);
                }
            }
            // The next session reads the folder afresh, so the edits must be on disk before it is
            // built.
            prefs.Save();
            break;
        }
        }

        // Built before the session, so that warnings from the installation and the first frames
        // are caught too.
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        GameSession session(folder.Path());
        // Waits for either outcome: a player wrongly taken for new stops the wait at the story and
        // fails below, without using up the 15 seconds.
        ASSERT_TRUE(session.StepUntil(
            [&] { return session.Shown("NarrativeCanvas") || session.StartupOver(); }, 15.0));

        EXPECT_FALSE(session.Shown("NarrativeCanvas")) << "a returning player, not a new one";
        EXPECT_TRUE(session.StartupOver());
        EXPECT_EQ(ServicesContainer::GetService<PlayerExperienceService>()->Experience(), experience);
        EXPECT_EQ(ServicesContainer::GetService<LocationsDataService>()->CountOpenLocations(), 2);
        EXPECT_EQ(ServicesContainer::GetService<AuthSaveLoadService>()->GetUserId(), "player-7");
        EXPECT_EQ(ServicesContainer::GetService<TutorialPhraseService>()->GetTutorialPhrase(), 5);
        EXPECT_EQ(Contents(folder.Path()), before) << "nothing was written over";
        for (const std::string& name : kMarkedFiles) {
            // The mark must be 1 again in all four cases, also where the file held 2.
            EXPECT_EQ(session.World().Prefs().GetInt(name), 1) << name;
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"" + name + "\" had lost its mark"))
                << name;
        }
        // The tutorial file must have been read as it stood, with no copy of it set aside as
        // damaged.
        EXPECT_TRUE(save_test::FilesStartingWith(folder.Path(), "TPI.bin.damaged-").empty());
    }
}

} // namespace
