// The menu's tutorial steps: the store, weaponry and evolve lessons after the first run, each with
// its shadow and hint, its gifts and the codes that move it on.

#include "core/events/ListenerToken.h"
#include "core/saving/SaveLoadService.h"
#include "data/augments/AugmentsDataController.h"
#include "data/store/StoreDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/ui/UiQueries.h"
#include "flow/GameManager.h"
#include "flow/StartupTestSupport.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"
#include "tutorial/TutorialStepSupport.h"
#include "tutorial/TutorialTriggerCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace vexium;
using namespace vexium::tutorial_test;
using startup_test::GameSession;

namespace {

// Walks the menu tutorial from a table of steps, each with its scene object, the codes that show
// its hint and finish it, and the step that follows. MenuLaunch writes a progress file, boots to
// the menu and then activates steps or raises codes, while the tests compare the active step, the
// step in the file and the objects shown. The fixture starts past the tutorial at 5.1 and
// activates what it needs; the restart tests look at what a launch or a first run leads to by
// itself.
struct MenuStep {
    const char* object;
    Step step;
    // 0 when the hint shows as the step becomes active.
    int hintCode;
    int finishingCode;
    Step next;
};

// Rows follow the step numbers and not the object names: the PhaseThree objects belong to stage 2
// and the PhaseTwo ones to stage 3. Each row's next is the step of the row below, and the last
// leads to 5.1, which has no object.
constexpr std::array<MenuStep, 6> kMenuSteps{{
    {"TutorialPhaseThreeStageOne",
     {2, 1},
     TutorialTriggerCodes::StoreHint,
     TutorialTriggerCodes::StoreOpened,
     {2, 2}},
    {"TutorialPhaseThreeStageTwo", {2, 2}, 0, TutorialTriggerCodes::LabBoxCollected, {3, 1}},
    {"TutorialPhaseTwoStageOne",
     {3, 1},
     TutorialTriggerCodes::WeaponryHint,
     TutorialTriggerCodes::WeaponryOpened,
     {3, 2}},
    {"TutorialPhaseTwoStageTwo",
     {3, 2},
     TutorialTriggerCodes::DoubleWeaponHint,
     TutorialTriggerCodes::DoubleWeaponEquipped,
     {4, 1}},
    {"TutorialPhaseFourStageOne",
     {4, 1},
     TutorialTriggerCodes::EvolveHint,
     TutorialTriggerCodes::EvolveOpened,
     {4, 2}},
    {"TutorialPhaseFourStageTwo", {4, 2}, 0, TutorialTriggerCodes::FirstPerkTaken, {5, 1}},
}};

// Every code the menu's steps listen to.
constexpr std::array<int, 11> kStepCodes{2, 21, 22, 31, 32, 33, 34, 5, 41, 42, 301};

// Saves under the path the tutorial service itself declares, so the boot takes the step for the
// game's own progress.
void SaveStep(engine::World& world, Step step) {
    TutorialPhraseSave saved;
    saved.tutorialPhrase = step.stage;
    saved.tutorialSubPhrase = step.subStage;
    SaveLoadService::SaveInformation(world, saved, TutorialPhraseService::TutorialPhraseSavePath);
}

// A launch of the game on a data folder whose progress file holds `step`, up to the open menu.
class MenuLaunch {
public:
    MenuLaunch(const std::filesystem::path& data, Step step) : session_(data) {
        // The file must be written before the boot, which reads it. The session's world already
        // exists by then, so it can take the save.
        SaveStep(session_.World(), step);
        booted_ = session_.BootUntilStartupOver();
        // A few more frames let the menu's step objects settle before a test looks at them.
        session_.World().StepFrames(5);
    }
    // The constructor can't hold a fatal assert, so it keeps the boot's result for the test to
    // check, and the scene is checked along with it.
    bool Booted() const { return booted_ && session_.ActiveSceneName() == "Menu"; }
    GameSession& Session() { return session_; }

    void Raise(int code) { session_.Assets().tutorialTriggerEvent->RaisedEvent(code); }
    // Jumps straight to a step without finishing the one before it.
    void Activate(Step step) {
        ServicesContainer::GetService<TutorialControlService>()->ChangeActiveStage(step.stage, step.subStage);
    }
    // The path starts below TutorialStages, and a path that leads to nothing counts as not shown.
    bool Shown(const std::string& path) {
        const engine::Transform* const found = Stages().Find(path);
        return found != nullptr && found->GetGameObject().ActiveInHierarchy();
    }
    // Needs both the hint and its shadow, so false means that at least one of them is hidden.
    bool HintShown(const MenuStep& step) {
        return Shown(std::string(step.object) + "/Hint") && Shown(std::string(step.object) + "/Shadow");
    }
    // The step objects shown now.
    std::vector<std::string> ShownSteps() {
        std::vector<std::string> shown;
        for (const MenuStep& step : kMenuSteps) {
            if (Shown(step.object)) {
                shown.emplace_back(step.object);
            }
        }
        return shown;
    }

private:
    // Relies on the menu scene being open, which is why the tests assert Booted before they ask
    // what is shown.
    engine::Transform& Stages() { return session_.World().Find("TutorialStages")->GetTransform(); }

    GameSession session_;
    bool booted_ = false;
};

class MenuTutorialStepsTest : public ::testing::Test {
protected:
    const save_test::TempFolder folder_;
    const engine::LogCapture log_{engine::LogCapture::Echo::Off};
    // Declared last because its constructor boots on the folder above. At 5.1 no step is active,
    // so each test picks its own.
    MenuLaunch menu_{folder_.Path(), {5, 1}};
};

TEST_F(MenuTutorialStepsTest, EachStepHintsOnItsCodeIgnoresTheOthersAndIsSavedWhenItsCodeFinishesIt) {
    ASSERT_TRUE(menu_.Booted());
    for (const MenuStep& step : kMenuSteps) {
        SCOPED_TRACE(step.object);
        // From the second row on the step is already active, since finishing 2.1 led to 2.2, so
        // this activates it once more.
        menu_.Activate(step.step);
        ASSERT_EQ(menu_.ShownSteps(), std::vector<std::string>{step.object});
        EXPECT_EQ(menu_.HintShown(step), step.hintCode == 0)
            << "only the steps without a hint code hint at once";
        for (const int code : kStepCodes) {
            // Leaves out the step's own two codes, so whatever moves or shows a hint in this loop
            // was set off by a foreign one.
            if (code != step.hintCode && code != step.finishingCode) {
                menu_.Raise(code);
            }
        }
        EXPECT_EQ(ActiveStep(), step.step) << "another step's code moves nothing";
        EXPECT_EQ(menu_.HintShown(step), step.hintCode == 0) << "nor shows this step's hint";
        if (step.hintCode != 0) {
            menu_.Raise(step.hintCode);
            EXPECT_TRUE(menu_.HintShown(step));
        }
        menu_.Raise(step.finishingCode);
        EXPECT_FALSE(menu_.HintShown(step));
        EXPECT_EQ(ActiveStep(), step.next);
        EXPECT_EQ(StepInFile(menu_.Session().World()), step.next);
        // The finish is logged once for its step, for example as FINISH STAGE 2.1.
        EXPECT_EQ(log_.Count("FINISH STAGE " + std::to_string(step.step.stage) + "." +
                             std::to_string(step.step.subStage)),
                  1u);
        // The same code again must neither finish the step twice nor move the one that has just
        // become active.
        menu_.Raise(step.finishingCode);
        EXPECT_EQ(ActiveStep(), step.next) << "a finished step no longer listens";
    }
    EXPECT_TRUE(menu_.ShownSteps().empty()) << "the tutorial is over";
    EXPECT_FALSE(log_.Contains("Used invalid finished stage"));
}

TEST_F(MenuTutorialStepsTest, AFinishingCodeBeforeTheHintFinishesTheStepWithoutEverShowingIt) {
    ASSERT_TRUE(menu_.Booted());
    for (const MenuStep& step : kMenuSteps) {
        // Steps without a hint code show their hint at once, so they can't be finished before it.
        if (step.hintCode == 0) {
            continue;
        }
        SCOPED_TRACE(step.object);
        menu_.Activate(step.step);
        menu_.Raise(step.finishingCode);
        EXPECT_FALSE(menu_.HintShown(step));
        EXPECT_EQ(ActiveStep(), step.next);
        EXPECT_EQ(StepInFile(menu_.Session().World()), step.next);
    }
}

int LabKeys() {
    return StoreDataController::I()->Progress().CurrentLabKeys;
}

// A type with no entry in the list counts as zero shards. The template serves both lists, whose
// entries have Type and ShardsAmount.
template <class List, class Type> int ShardsOf(const List& list, Type type) {
    const auto found = std::ranges::find_if(list, [type](const auto& entry) { return entry.Type == type; });
    return found == list.end() ? 0 : found->ShardsAmount;
}

int PistolShards() {
    return ShardsOf(WeaponDataController::I()->Progress().WeaponList, WeaponType::Pistol);
}

int DoubleWeaponShards() {
    return ShardsOf(AugmentsDataController::I()->Progress().AugmentsList, AugmentType::DoubleWeapon);
}

// The gifts top up what is short and never more: a restart at the step gives again only while the
// counts are still at or below their limits.
TEST_F(MenuTutorialStepsTest, TheGiftsAreGivenOnlyWhileTheirCountsAreAtOrBelowTheirLimits) {
    ASSERT_TRUE(menu_.Booted());
    struct Case {
        int before;
        int after;
    };
    // One key is given only at zero: 0 becomes 1, while 1 and 3 stay as they are.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE("lab keys " + std::to_string(c.before));
        // Spending all the keys first and then adding c.before leaves exactly that count, whatever
        // the round before left behind.
        StoreDataController::I()->LabKeysSpend(LabKeys());
        StoreDataController::I()->LabKeysRewarded(c.before, true);
        menu_.Activate({2, 2});
        EXPECT_EQ(LabKeys(), c.after);
        // Goes back past the tutorial so that the next round enters the gift step anew.
        menu_.Activate({5, 1});
    }
    struct ShardsCase {
        int pistolBefore;
        int pistolAfter;
        int doubleWeaponBefore;
        int doubleWeaponAfter;
    };
    // The two gifts are decided apart. Pistol gets 2 shards at 1 or fewer, so 1 becomes 3 and 2
    // stays; DoubleWeapon gets 3 at 2 or fewer, so 2 becomes 5 and 3 stays.
    for (const ShardsCase c : {ShardsCase{0, 2, 0, 3}, ShardsCase{1, 3, 2, 5}, ShardsCase{2, 2, 3, 3}}) {
        SCOPED_TRACE("Pistol " + std::to_string(c.pistolBefore) + ", DoubleWeapon " +
                     std::to_string(c.doubleWeaponBefore));
        // Adds the difference to the wanted count, which can be negative: the first round leaves 2
        // Pistol shards and the second wants 1, so it adds -1.
        WeaponDataController::I()->AddWeaponShard(WeaponType::Pistol, c.pistolBefore - PistolShards(), true);
        AugmentsDataController::I()->AddAugmentShard(AugmentType::DoubleWeapon,
                                                     c.doubleWeaponBefore - DoubleWeaponShards(), true);
        // Makes sure that the correction took effect, or the counts after the gift would prove
        // nothing.
        ASSERT_EQ(PistolShards(), c.pistolBefore);
        ASSERT_EQ(DoubleWeaponShards(), c.doubleWeaponBefore);
        menu_.Activate({3, 1});
        EXPECT_EQ(PistolShards(), c.pistolAfter);
        EXPECT_EQ(DoubleWeaponShards(), c.doubleWeaponAfter);
        menu_.Activate({5, 1});
    }
}

TEST_F(MenuTutorialStepsTest, TheWeaponryStepAnnouncesWeaponryAndItsNoticeBringsTheHint) {
    ASSERT_TRUE(menu_.Booted());
    std::vector<int> codes;
    ListenerToken token;
    menu_.Session().Assets().tutorialTriggerEvent->event.AddListener(
        token, [&codes](const void*, int code) { codes.push_back(code); });
    // The listener is added before this call, because the step raises its notice code while it is
    // being activated.
    menu_.Activate({3, 1});
    EXPECT_EQ(codes, std::vector<int>{TutorialTriggerCodes::WeaponryUnlockNotice});
    EXPECT_FALSE(menu_.HintShown(kMenuSteps[2]));
    // No code is raised by hand here, so the hint can only come from the notice running out,
    // within 5 seconds of game time.
    ASSERT_TRUE(menu_.Session().StepUntil([&] { return menu_.HintShown(kMenuSteps[2]); }, 5.0))
        << "the end of the notice shows the hint";
}

// Leaving the game at any menu step resumes the next launch by the rule: a first step again, a
// second step at the next stage's first, the last one past the tutorial.
TEST(MenuTutorialRestart, ALaunchAtEachStepShowsTheStepItResumesAt) {
    struct Case {
        Step inFile;
        std::optional<const char*> shown;
    };
    // The shown object is the one of the step resumed at: 2.2 in the file brings up the object of
    // 3.1, and 4.2 brings up none.
    for (const Case c : {Case{{2, 1}, "TutorialPhaseThreeStageOne"}, Case{{2, 2}, "TutorialPhaseTwoStageOne"},
                         Case{{3, 1}, "TutorialPhaseTwoStageOne"}, Case{{3, 2}, "TutorialPhaseFourStageOne"},
                         Case{{4, 1}, "TutorialPhaseFourStageOne"}, Case{{4, 2}, std::nullopt}}) {
        SCOPED_TRACE(testing::PrintToString(c.inFile));
        // Each case gets its own folder, so no progress saved by one launch reaches the next.
        const save_test::TempFolder folder;
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        MenuLaunch launch(folder.Path(), c.inFile);
        ASSERT_TRUE(launch.Booted());
        EXPECT_EQ(launch.ShownSteps(),
                  c.shown ? std::vector<std::string>{*c.shown} : std::vector<std::string>{});
        EXPECT_EQ(StepInFile(launch.Session().World()), c.inFile) << "a resumed step is not written";
    }
}

// A new player whose hero dies in the first run still meets the store step in the menu, but the step
// is not saved: leaving before it is done starts the next launch afresh.
TEST(MenuTutorialRestart, AFirstRunDeathShowsTheStoreStepWithoutSavingIt) {
    const save_test::TempFolder folder;
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    {
        // The inner block ends this session before the second one starts on the same folder, as
        // quitting and launching again would.
        GameSession first(folder.Path());
        ASSERT_TRUE(first.BootUntilStartupOver());
        ASSERT_TRUE(GameManager::GetGameStatus()) << "the first run started";
        GameManager::HeroDied("enemy");
        ASSERT_TRUE(first.StepUntil([&] { return first.Shown("ButtonContainer"); }, 30.0))
            << "the end screen";
        ASSERT_TRUE(engine::ClickButton(first.World(), "ContinueButton"));
        ASSERT_TRUE(first.StepUntil([&] { return first.ActiveSceneName() == "Menu"; }, 20.0));
        first.World().StepFrames(5);
        EXPECT_EQ(ActiveStep(), (Step{2, 1}));
        EXPECT_TRUE(first.Shown("TutorialPhaseThreeStageOne"));
        ASSERT_TRUE(StepInFile(first.World()).has_value());
        // The file still holds stage 1 although 2.1 is active, which is what makes the next launch
        // start over.
        EXPECT_EQ(StepInFile(first.World())->stage, 1) << "2.1 is not written";
    }
    GameSession next(folder.Path());
    // Waits for either outcome, so a launch that wrongly skips the narrative stops the wait as
    // soon as startup is over, and the next line decides.
    ASSERT_TRUE(next.StepUntil([&] { return next.Shown("NarrativeCanvas") || next.StartupOver(); }, 15.0));
    EXPECT_TRUE(next.Shown("NarrativeCanvas")) << "a fresh start";
}

} // namespace
