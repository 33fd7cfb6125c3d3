// The scenes' tutorial stage sets: which stage object shows for the active step, how a finished
// stage moves the tutorial on, and the menu's binding to its scene.

#include "core/SaveTestSupport.h"
#include "core/saving/SaveLoadService.h"
#include "core/scenes/SceneContainerSo.h"
#include "core/scenes/SceneSo.h"
#include "core/scenes/SceneType.h"
#include "core/scenes/ScenesControlService.h"
#include "core/services/ServicesContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "tutorial/TestFinishedStage.h"
#include "tutorial/TestTutorialStage.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialMenuActivator.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"
#include "tutorial/TutorialStageBase.h"
#include "tutorial/TutorialStagesController.h"
#include "tutorial/TutorialStepSupport.h"
#include "tutorial/TutorialTriggerCodes.h"
#include "tutorial/TutorialTriggerEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vexium;
using namespace vexium::tutorial_test;

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::string Name(Step step) {
    return std::to_string(step.stage) + "." + std::to_string(step.subStage);
}

// A stage as the menu's steps are made: it listens to the trigger codes only while enabled and
// finishes on its own code; it may also finish at once when activated, as the run's step 1.2 does.
// Every call of its set is written to the shared journal.
class JournalStage : public TutorialStageBase {
public:
    JournalStage(std::vector<std::string>& journal, std::shared_ptr<TutorialTriggerEvent> codes,
                 int finishCode, bool finishOnActivation)
        : journal_(&journal), codes_(std::move(codes)), finishCode_(finishCode),
          finishOnActivation_(finishOnActivation) {}

    void ActivateStage() override {
        journal_->push_back("activate " + Name({TutorialStage(), TutorialSubStage()}));
        if (finishOnActivation_) {
            Finish();
        }
    }
    void DeactivateStage() override {
        journal_->push_back("deactivate " + Name({TutorialStage(), TutorialSubStage()}));
    }
    // What a stage's own finish does; a stage that is not shown may still call it.
    void Finish() {
        if (TutorialStagesController* const stages = tutorialStagesController_.Get()) {
            stages->FinishStage(this);
        }
    }

protected:
    void OnEnable() override { codes_->event.AddListener(this, &JournalStage::OnCode); }
    void OnDisable() override { codes_->event.RemoveListener(this, &JournalStage::OnCode); }

private:
    void OnCode(const void* /*sender*/, int code) {
        if (code == finishCode_) {
            Finish();
        }
    }

    std::vector<std::string>* journal_;
    std::shared_ptr<TutorialTriggerEvent> codes_;
    int finishCode_;
    bool finishOnActivation_;
};

// The objects of one step in a set: its step, the code that finishes it, and whether it finishes
// as soon as it is activated.
struct StageRow {
    Step step;
    int finishCode = 0;
    bool finishOnActivation = false;
};

// The run's three steps and the menu's six, as the scenes' sets hold them.
const std::vector<StageRow> kGameplayRows = {{{1, 1}}, {{1, 2}, 0, true}, {{1, 3}}};
const std::vector<StageRow> kMenuRows = {
    {{2, 1}, TutorialTriggerCodes::StoreOpened},    {{2, 2}, TutorialTriggerCodes::LabBoxCollected},
    {{3, 1}, TutorialTriggerCodes::WeaponryOpened}, {{3, 2}, TutorialTriggerCodes::DoubleWeaponEquipped},
    {{4, 1}, TutorialTriggerCodes::EvolveOpened},   {{4, 2}, TutorialTriggerCodes::FirstPerkTaken},
};

// A scene's stage set built from rows: one hidden object per step under the set's hidden object.
class StageSet {
public:
    StageSet(engine::World& world, const char* name, const std::vector<StageRow>& rows,
             std::vector<std::string>& journal, const std::shared_ptr<TutorialTriggerEvent>& codes) {
        engine::GameObject& root = world.CreateGameObject(name);
        root.SetActive(false);
        controller_ = &root.AddComponent<TutorialStagesController>();
        TutorialStagesController::StagesByNumber byNumber;
        for (const StageRow& row : rows) {
            engine::GameObject& object = world.CreateGameObject(Name(row.step), &root.GetTransform());
            JournalStage& stage =
                object.AddComponent<JournalStage>(journal, codes, row.finishCode, row.finishOnActivation);
            stage.SetStep(row.step.stage, row.step.subStage);
            std::vector<engine::Ref<TutorialStageBase>> list;
            if (const auto* const present = byNumber.Find(row.step.stage)) {
                list = *present;
            }
            list.emplace_back(stage);
            byNumber.Set(row.step.stage, list);
            stages_.push_back(&stage);
        }
        controller_->SetTutorialStages(std::move(byNumber));
    }

    TutorialStagesController& Controller() { return *controller_; }
    JournalStage& Stage(Step step) {
        for (JournalStage* const stage : stages_) {
            if (stage->TutorialStage() == step.stage && stage->TutorialSubStage() == step.subStage) {
                return *stage;
            }
        }
        throw std::out_of_range("no stage " + Name(step));
    }
    // What its scene binding does when its scene becomes active.
    void Show() {
        controller_->GetGameObject().SetActive(true);
        controller_->Activate();
    }
    void Hide() { controller_->GetGameObject().SetActive(false); }

    // The steps whose objects show, with their components enabled.
    std::vector<Step> Shown() const {
        std::vector<Step> shown;
        for (const JournalStage* const stage : stages_) {
            if (stage->GetGameObject().ActiveSelf()) {
                shown.push_back({stage->TutorialStage(), stage->TutorialSubStage()});
                EXPECT_EQ(stage->IsActiveAndEnabled(), controller_->GetGameObject().ActiveSelf());
            }
        }
        return shown;
    }

private:
    TutorialStagesController* controller_ = nullptr;
    std::vector<JournalStage*> stages_;
};

// The tutorial services installed on a data folder whose progress file holds `saved`.
class TutorialWorld {
public:
    explicit TutorialWorld(Step saved) : session_(folder_.Path(), save_test::kOffline) {
        TutorialPhraseSave record;
        record.tutorialPhrase = saved.stage;
        record.tutorialSubPhrase = saved.subStage;
        EXPECT_TRUE(
            SaveLoadService::SaveInformation(World(), record, TutorialPhraseService::TutorialPhraseSavePath));
        engine::GameObject& services = World().CreateGameObject("Services");
        TutorialPhraseService& phrase = services.AddComponent<TutorialPhraseService>();
        phrase.InitializeService();
        ServicesContainer::AddService(phrase);
        control_ = &services.AddComponent<TutorialControlService>();
        control_->InitializeService();
        ServicesContainer::AddService(*control_);
    }

    engine::World& World() { return session_.World(); }
    TutorialControlService& Control() { return *control_; }
    Step Active() const {
        return {control_->ActiveTutorialStage().TutorialStage(),
                control_->ActiveTutorialStage().TutorialSubStage()};
    }
    std::optional<Step> InFile() {
        const auto record = SaveLoadService::LoadInformation<TutorialPhraseSave>(
            World(), TutorialPhraseService::TutorialPhraseSavePath);
        if (!record) {
            return std::nullopt;
        }
        return Step{record->tutorialPhrase, record->tutorialSubPhrase};
    }

    std::vector<std::string> journal;
    const std::shared_ptr<TutorialTriggerEvent> codes = std::make_shared<TutorialTriggerEvent>();

private:
    save_test::TempFolder folder_;
    save_test::Session session_;
    TutorialControlService* control_ = nullptr;
};

std::vector<Step> None() {
    return {};
}

// Both scenes' sets follow every change of the step at once; each shows the one object of the
// active step, or none, and deactivates the one it showed before activating the next.
TEST(TutorialStageSets, EachSetShowsExactlyTheObjectOfTheActiveStep) {
    TutorialWorld tutorial({1, 1});
    StageSet gameplay(tutorial.World(), "GameplayStages", kGameplayRows, tutorial.journal, tutorial.codes);
    StageSet menu(tutorial.World(), "MenuStages", kMenuRows, tutorial.journal, tutorial.codes);
    gameplay.Show();
    menu.Show();
    EXPECT_EQ(gameplay.Shown(), (std::vector<Step>{{1, 1}}));
    EXPECT_EQ(menu.Shown(), None());

    struct Case {
        Step active;
        std::vector<Step> gameplayShown;
        std::vector<Step> menuShown;
    };
    // 1.2 finishes as it starts, so asking for it lands on 1.3 (and writes it).
    const Case cases[] = {
        {{1, 3}, {{1, 3}}, {}}, {{2, 1}, {}, {{2, 1}}}, {{2, 2}, {}, {{2, 2}}}, {{3, 1}, {}, {{3, 1}}},
        {{3, 2}, {}, {{3, 2}}}, {{4, 1}, {}, {{4, 1}}}, {{4, 2}, {}, {{4, 2}}}, {{5, 1}, {}, {}},
        {{2, 3}, {}, {}},       {{1, 1}, {{1, 1}}, {}}, {{1, 2}, {{1, 3}}, {}}, {{10, 1}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "active " << c.active);
        tutorial.Control().ChangeActiveStage(c.active.stage, c.active.subStage);
        EXPECT_EQ(gameplay.Shown(), c.gameplayShown);
        EXPECT_EQ(menu.Shown(), c.menuShown);
    }

    // The order of the calls: the shown stage goes before the next one comes.
    tutorial.journal.clear();
    tutorial.Control().ChangeActiveStage(2, 1);
    tutorial.Control().ChangeActiveStage(2, 2);
    // A set that hid its stage for a step it has no object for deactivates that stage once more at
    // each change, for it stays the set's last activated stage: 1.3 here, and 4.2 in the menu's set.
    EXPECT_EQ(tutorial.journal,
              (std::vector<std::string>{"deactivate 1.3", "deactivate 4.2", "activate 2.1", "deactivate 1.3",
                                        "deactivate 2.1", "activate 2.2"}));
}

// Finishing the shown stage writes the next step and switches every listening set to it: the run's
// steps in the gameplay set, then the menu's, each finished by its own trigger code.
TEST(TutorialStageSets, FinishingTheShownStageWalksThroughEveryStep) {
    TutorialWorld tutorial({1, 1});
    StageSet gameplay(tutorial.World(), "GameplayStages", kGameplayRows, tutorial.journal, tutorial.codes);
    StageSet menu(tutorial.World(), "MenuStages", kMenuRows, tutorial.journal, tutorial.codes);
    gameplay.Show();
    menu.Show();

    gameplay.Stage({1, 1}).Finish();
    EXPECT_EQ(tutorial.Active(), (Step{1, 3})) << "1.2 finishes in its own activation";
    EXPECT_EQ(tutorial.InFile(), (Step{1, 3}));
    EXPECT_EQ(gameplay.Shown(), (std::vector<Step>{{1, 3}}));

    gameplay.Stage({1, 3}).Finish();
    EXPECT_EQ(tutorial.Active(), (Step{2, 1})) << "the gameplay set has no stage 2";
    EXPECT_EQ(tutorial.InFile(), (Step{2, 1}));
    EXPECT_EQ(gameplay.Shown(), None());
    EXPECT_EQ(menu.Shown(), (std::vector<Step>{{2, 1}}));

    const Step after[] = {{2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}, {5, 1}};
    int previousCode = 0;
    for (std::size_t i = 0; i < kMenuRows.size(); ++i) {
        const StageRow& row = kMenuRows[i];
        SCOPED_TRACE(::testing::Message() << "on " << row.step);
        if (previousCode != 0) {
            // The step before no longer listens.
            tutorial.codes->RaisedEvent(previousCode);
            EXPECT_EQ(tutorial.Active(), row.step);
        }
        tutorial.codes->RaisedEvent(row.finishCode);
        EXPECT_EQ(tutorial.Active(), after[i]);
        EXPECT_EQ(tutorial.InFile(), after[i]);
        EXPECT_EQ(menu.Shown(), after[i].stage < 5 ? std::vector<Step>({after[i]}) : None());
        previousCode = row.finishCode;
    }
    EXPECT_EQ(gameplay.Shown(), None());
}

// Only the shown stage moves the tutorial on: a hidden one, none, or the one a set hid for a step it
// has no object for (it stays the last activated one) change nothing, and nothing is logged.
TEST(TutorialStageSets, AFinishFromAStageThatIsNotShownChangesNothing) {
    TutorialWorld tutorial({2, 2});
    StageSet menu(tutorial.World(), "MenuStages", kMenuRows, tutorial.journal, tutorial.codes);
    menu.Show();
    ASSERT_EQ(tutorial.Active(), (Step{3, 1}));
    const engine::LogCapture log(engine::LogCapture::Echo::Off);

    menu.Stage({2, 1}).Finish();
    menu.Stage({3, 2}).Finish();
    menu.Controller().FinishStage(nullptr);
    EXPECT_EQ(tutorial.Active(), (Step{3, 1}));
    EXPECT_EQ(tutorial.InFile(), (Step{2, 2})) << "the resumed step is still not written";
    EXPECT_EQ(menu.Shown(), (std::vector<Step>{{3, 1}}));

    tutorial.Control().ChangeActiveStage(5, 1);
    ASSERT_EQ(menu.Controller().ActiveStage(), &menu.Stage({3, 1}));
    menu.Stage({3, 1}).Finish();
    EXPECT_EQ(tutorial.Active(), (Step{5, 1}));
    EXPECT_EQ(tutorial.InFile(), (Step{2, 2}));
    EXPECT_EQ(menu.Shown(), None());
    EXPECT_TRUE(log.Lines().empty());
}

// A hidden set no longer follows the step; shown and activated again it hides what it showed and
// shows the step that is active now.
TEST(TutorialStageSets, AHiddenSetCatchesUpWhenItIsActivatedAgain) {
    TutorialWorld tutorial({2, 1});
    StageSet menu(tutorial.World(), "MenuStages", kMenuRows, tutorial.journal, tutorial.codes);
    menu.Show();
    menu.Hide();
    tutorial.journal.clear();

    tutorial.Control().ChangeActiveStage(3, 1);
    EXPECT_TRUE(tutorial.journal.empty());
    tutorial.codes->RaisedEvent(TutorialTriggerCodes::StoreOpened);
    EXPECT_EQ(tutorial.Active(), (Step{3, 1})) << "the hidden 2.1 does not listen";

    menu.Show();
    menu.Show(); // a second activation does not follow the step twice
    EXPECT_EQ(menu.Shown(), (std::vector<Step>{{3, 1}}));
    tutorial.journal.clear();
    tutorial.Control().ChangeActiveStage(3, 2);
    EXPECT_EQ(tutorial.journal, (std::vector<std::string>{"deactivate 3.1", "activate 3.2"}));
}

void Advance(engine::World& world, double seconds) {
    for (double passed = 0.0; passed + 1e-9 < seconds; passed += kFrame) {
        world.Step(kFrame);
    }
}

// The debug stages' own lines, in order.
std::vector<std::string> StageLines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.Lines()) {
        if (line.text == "ACTIVATED" || line.text == "DEACTIVATED" || line.text.starts_with("FINISH STAGE")) {
            lines.push_back(line.text);
        }
    }
    return lines;
}

// The debug stages: one finishes itself after its delay of game time, which a pause holds and a
// deactivation cancels; the other only logs.
TEST(TutorialStageSets, TheDebugStagesFinishAfterTheirDelayOrOnlyLog) {
    TutorialWorld tutorial({1, 1});
    engine::World& world = tutorial.World();
    engine::GameObject& root = world.CreateGameObject("DebugStages");
    root.SetActive(false);
    TutorialStagesController& stages = root.AddComponent<TutorialStagesController>();
    TestFinishedStage& first =
        world.CreateGameObject("1.1", &root.GetTransform()).AddComponent<TestFinishedStage>();
    first.SetStep(1, 1);
    TestTutorialStage& second =
        world.CreateGameObject("1.2", &root.GetTransform()).AddComponent<TestTutorialStage>();
    second.SetStep(1, 2);
    TutorialStagesController::StagesByNumber byNumber;
    byNumber.Set(1, {first, second});
    stages.SetTutorialStages(std::move(byNumber));

    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    root.SetActive(true);
    stages.Activate();
    Advance(world, 0.4);
    world.Time().SetTimeScale(0.0f);
    Advance(world, 1.0);
    EXPECT_EQ(tutorial.Active(), (Step{1, 1})) << "a pause holds the delay";
    world.Time().SetTimeScale(1.0f);
    Advance(world, 0.2);
    EXPECT_EQ(tutorial.Active(), (Step{1, 2}));
    EXPECT_EQ(tutorial.InFile(), (Step{1, 2}));
    EXPECT_EQ(StageLines(log), (std::vector<std::string>{"FINISH STAGE 1.1", "ACTIVATED"}));

    // Moved away before its delay is over, the finishing stage never finishes.
    tutorial.Control().ChangeActiveStage(1, 1);
    Advance(world, 0.3);
    tutorial.Control().ChangeActiveStage(1, 2);
    Advance(world, 1.0);
    EXPECT_EQ(tutorial.Active(), (Step{1, 2}));
    EXPECT_EQ(StageLines(log),
              (std::vector<std::string>{"FINISH STAGE 1.1", "ACTIVATED", "DEACTIVATED", "ACTIVATED"}));
}

// The menu's binding shows its set while the menu is the active scene and hides it otherwise.
class TutorialMenuActivatorTest : public ::testing::Test {
protected:
    TutorialMenuActivatorTest() {
        engine::World& world = tutorial_.World();
        for (const char* name : {"Menu", "Gameplay"}) {
            world.Scenes().RegisterScene(name, [](engine::World&) {});
            world.Scenes().LoadSceneAdditiveAsync(name);
        }
        world.Step(kFrame);
        engine::GameObject& services = world.CreateGameObject("SceneServices");
        scenes_ = &services.AddComponent<ScenesControlService>();
        using Entries = std::vector<SceneContainerSo::ScenesDictionary::KeyValuePair>;
        scenes_->SetSceneContainer(
            std::make_shared<const SceneContainerSo>(SceneContainerSo::ScenesDictionary(
                Entries{{SceneType::Menu, menu_}, {SceneType::Gameplay, gameplay_}})));
        scenes_->InitializeService();
        ServicesContainer::AddService(*scenes_);
    }

    void Activate(const char* sceneName) {
        tutorial_.World().Scenes().SetActiveScene(tutorial_.World().Scenes().FindScene(sceneName).handle);
        tutorial_.World().Step(kFrame);
    }
    TutorialMenuActivator& AddActivator() {
        engine::GameObject& object = tutorial_.World().CreateGameObject("TutorialMenuActivator");
        object.SetActive(false);
        TutorialMenuActivator& activator = object.AddComponent<TutorialMenuActivator>();
        activator.SetTutorialStagesController(menuSet_.Controller());
        activator.SetAttachedActiveScene(menu_);
        object.SetActive(true);
        return activator;
    }

    const std::shared_ptr<const SceneSo> menu_ = std::make_shared<const SceneSo>(SceneType::Menu, "Menu");
    const std::shared_ptr<const SceneSo> gameplay_ =
        std::make_shared<const SceneSo>(SceneType::Gameplay, "Gameplay");
    TutorialWorld tutorial_{{2, 1}};
    StageSet menuSet_{tutorial_.World(), "MenuStages", kMenuRows, tutorial_.journal, tutorial_.codes};
    ScenesControlService* scenes_ = nullptr;
};

TEST_F(TutorialMenuActivatorTest, TheSetFollowsTheStepOnlyWhileTheMenuIsTheActiveScene) {
    Activate("Gameplay");
    TutorialMenuActivator& activator = AddActivator();
    EXPECT_FALSE(activator.IsTutorialActive());
    EXPECT_FALSE(menuSet_.Controller().GetGameObject().ActiveSelf());

    Activate("Menu");
    EXPECT_TRUE(activator.IsTutorialActive());
    EXPECT_TRUE(menuSet_.Controller().GetGameObject().ActiveSelf());
    EXPECT_EQ(menuSet_.Shown(), (std::vector<Step>{{2, 1}}));

    Activate("Gameplay");
    EXPECT_FALSE(activator.IsTutorialActive());
    EXPECT_FALSE(menuSet_.Controller().GetGameObject().ActiveSelf());
    tutorial_.codes->RaisedEvent(TutorialTriggerCodes::StoreOpened);
    EXPECT_EQ(tutorial_.Active(), (Step{2, 1})) << "the hidden set's stages do not listen";
    tutorial_.Control().ChangeActiveStage(3, 1);

    Activate("Menu");
    EXPECT_EQ(menuSet_.Shown(), (std::vector<Step>{{3, 1}}));
    tutorial_.codes->RaisedEvent(TutorialTriggerCodes::WeaponryOpened);
    EXPECT_EQ(tutorial_.Active(), (Step{3, 2}));
}

TEST_F(TutorialMenuActivatorTest, EnabledWhileTheMenuIsActiveItShowsTheSetAtOnce) {
    Activate("Menu");
    const TutorialMenuActivator& activator = AddActivator();
    EXPECT_TRUE(activator.IsTutorialActive());
    EXPECT_EQ(menuSet_.Shown(), (std::vector<Step>{{2, 1}}));
}

} // namespace
