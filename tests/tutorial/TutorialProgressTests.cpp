// The tutorial progress file and the active tutorial step.

#include "core/SaveTestSupport.h"
#include "core/events/ListenerToken.h"
#include "core/saving/SaveLoadService.h"
#include "core/services/ServicesContainer.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "online/platform/AnalyticsSink.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"
#include "tutorial/TutorialStageEvent.h"
#include "tutorial/TutorialStepSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace vexium;
using namespace vexium::tutorial_test;

namespace {

constexpr const char* kFile = "TPI.bin";

// One launch on a data folder that outlives it.
class TutorialSession {
public:
    explicit TutorialSession(const std::filesystem::path& root) : session_(root, save_test::kOffline) {
        engine::GameObject& services = World().CreateGameObject("Services");
        phrase_ = &services.AddComponent<TutorialPhraseService>();
        control_ = &services.AddComponent<TutorialControlService>();
    }
    ~TutorialSession() = default;

    engine::World& World() { return session_.World(); }
    TutorialPhraseService& Phrase() { return *phrase_; }
    TutorialControlService& Control() { return *control_; }

    // The installer's order: the progress file first, then the step that reads it.
    void Install() {
        Phrase().InitializeService();
        ServicesContainer::AddService(Phrase());
        Control().InitializeService();
        ServicesContainer::AddService(Control());
    }

    void WriteStep(Step step) {
        TutorialPhraseSave record;
        record.tutorialPhrase = step.stage;
        record.tutorialSubPhrase = step.subStage;
        ASSERT_TRUE(SaveLoadService::SaveInformation(World(), record, kFile));
    }
    std::optional<Step> StepInFile() {
        const auto record = SaveLoadService::LoadInformation<TutorialPhraseSave>(World(), kFile);
        if (!record) {
            return std::nullopt;
        }
        return Step{record->tutorialPhrase, record->tutorialSubPhrase};
    }

private:
    save_test::Session session_;
    TutorialPhraseService* phrase_ = nullptr;
    TutorialControlService* control_ = nullptr;
};

class TutorialProgressTest : public ::testing::Test {
protected:
    save_test::TempFolder folder_;
};

TEST_F(TutorialProgressTest, SavedStepResumesAtTheStartOfTheNextStageWhenLeftHalfway) {
    struct Case {
        Step saved;
        Step active;
    };
    const Case cases[] = {
        {{1, 1}, {1, 1}}, {{1, 3}, {1, 3}}, {{2, 1}, {2, 1}},   {{2, 2}, {3, 1}},
        {{2, 5}, {3, 1}}, {{3, 1}, {3, 1}}, {{3, 2}, {4, 1}},   {{4, 1}, {4, 1}},
        {{4, 2}, {4, 2}}, {{5, 1}, {5, 1}}, {{10, 1}, {10, 1}}, {{0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "saved " << c.saved);
        const save_test::TempFolder folder;
        TutorialSession session(folder.Path());
        session.WriteStep(c.saved);
        session.Install();
        EXPECT_EQ(Of(session.Control().ActiveTutorialStage()), c.active);
        EXPECT_TRUE(session.Phrase().LoadedFromFile());
        EXPECT_EQ(session.StepInFile(), c.saved) << "the resumed step is not written back";
    }
}

TEST_F(TutorialProgressTest, WithoutAReadableFileANewOneAtTheFirstStepIsWrittenAtOnce) {
    enum class State { Missing, Damaged };
    for (const State state : {State::Missing, State::Damaged}) {
        SCOPED_TRACE(static_cast<int>(state));
        const save_test::TempFolder folder;
        {
            TutorialSession first(folder.Path());
            first.WriteStep({4, 1});
        }
        const std::filesystem::path file = folder.Path() / kFile;
        if (state == State::Missing) {
            std::filesystem::remove(file);
        } else if (state == State::Damaged) {
            save_test::WriteFile(
                file, save_test::Damaged(save_test::ReadFile(file), save_test::Damage::FlippedByte));
        }
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        TutorialSession session(folder.Path());
        session.Install();
        EXPECT_FALSE(session.Phrase().LoadedFromFile());
        EXPECT_EQ(Of(session.Control().ActiveTutorialStage()), (Step{1, 1}));
        EXPECT_EQ(session.StepInFile(), (Step{1, 1}));
    }
}

TEST_F(TutorialProgressTest, BeforeItStartsThePhraseServiceReadsMinusOneAndSavesNothing) {
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    TutorialSession session(folder_.Path());
    EXPECT_FALSE(session.Phrase().CheckServiceInitialized());
    EXPECT_EQ(session.Phrase().GetTutorialPhrase(), -1);
    EXPECT_EQ(session.Phrase().GetTutorialSubPhrase(), -1);
    session.Phrase().UpdateTutorialPhrase(3, 1);
    EXPECT_EQ(session.StepInFile(), std::nullopt);
    EXPECT_EQ(log.Count("Player Information Service not initialized yet!"), 3u);
}

TEST_F(TutorialProgressTest, StoredStepIsSavedAndReadByTheNextLaunch) {
    {
        TutorialSession session(folder_.Path());
        session.Install();
        session.Phrase().UpdateTutorialPhrase(3, 2);
        EXPECT_EQ(session.Phrase().GetTutorialPhrase(), 3);
        EXPECT_EQ(session.Phrase().GetTutorialSubPhrase(), 2);
        EXPECT_EQ(Of(session.Control().ActiveTutorialStage()), (Step{1, 1}))
            << "storing changes no active step";
    }
    TutorialSession next(folder_.Path());
    next.Install();
    EXPECT_EQ(Of(next.Control().ActiveTutorialStage()), (Step{4, 1}));
}

TEST_F(TutorialProgressTest, ReinitialisingReloadsTheFileEvenAfterTheFirstLoad) {
    TutorialSession session(folder_.Path());
    session.WriteStep({3, 1});
    session.Install();
    session.Phrase().InitializeService(); // a second start changes nothing
    session.WriteStep({4, 2});
    session.Phrase().InitializeService();
    EXPECT_EQ(session.Phrase().GetTutorialPhrase(), 3);

    session.Phrase().ReInitializeService();
    EXPECT_EQ(session.Phrase().GetTutorialPhrase(), 4);
    EXPECT_TRUE(session.Phrase().LoadedFromFile());

    ASSERT_TRUE(session.World().Data().Remove(kFile));
    session.Phrase().ReInitializeService();
    EXPECT_EQ(session.Phrase().GetTutorialPhrase(), 1);
    EXPECT_FALSE(session.Phrase().LoadedFromFile());
    EXPECT_EQ(session.StepInFile(), (Step{1, 1}));
}

TEST_F(TutorialProgressTest, ActiveStepChangesInMemoryAndIsAnnouncedEachTime) {
    TutorialSession session(folder_.Path());
    session.WriteStep({2, 1});
    session.Install();
    std::vector<Step> announced;
    const ListenerToken token;
    session.Control().TutorialStageFinishedEvent.AddListener(
        token, [&announced](TutorialStageEvent event) { announced.push_back(Of(event)); });

    session.Control().ChangeActiveStage(3, 1);
    session.Control().ChangeActiveStage(3, 1);
    session.Control().ChangeActiveStage(5, 1);
    EXPECT_EQ(announced, (std::vector<Step>{{3, 1}, {3, 1}, {5, 1}}));
    EXPECT_EQ(Of(session.Control().ActiveTutorialStage()), (Step{5, 1}));
    EXPECT_EQ(session.StepInFile(), (Step{2, 1})) << "the file keeps the saved step";

    session.Control().InitializeService(); // once only: the active step stays
    EXPECT_EQ(Of(session.Control().ActiveTutorialStage()), (Step{5, 1}));
}

// A finished step writes the next one, makes it active and is counted; one behind the active step is
// refused and changes nothing, one ahead of it is taken.
TEST_F(TutorialProgressTest, FinishingAStepWritesAndActivatesTheNextUnlessItIsBehindTheActiveOne) {
    struct Case {
        Step active;
        Step finished;
        Step next;
        bool accepted;
    };
    const Case cases[] = {
        {{2, 2}, {2, 2}, {3, 1}, true},  {{1, 3}, {1, 3}, {2, 1}, true},  {{4, 2}, {4, 2}, {5, 1}, true},
        {{2, 1}, {3, 1}, {3, 2}, true},  {{2, 1}, {2, 3}, {3, 1}, true},  {{2, 2}, {2, 1}, {2, 2}, false},
        {{2, 2}, {1, 3}, {2, 1}, false}, {{5, 1}, {4, 2}, {5, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "active " << c.active << ", finished " << c.finished);
        const save_test::TempFolder folder;
        TutorialSession session(folder.Path());
        AnalyticsSink::Open(session.World().Data());
        session.WriteStep({1, 1});
        session.Install();
        session.Control().ChangeActiveStage(c.active.stage, c.active.subStage);
        std::vector<Step> announced;
        const ListenerToken token;
        session.Control().TutorialStageFinishedEvent.AddListener(
            token, [&announced](TutorialStageEvent event) { announced.push_back(Of(event)); });

        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        session.Control().FinishTutorialSubStage(c.finished.stage, c.finished.subStage, c.next.stage,
                                                 c.next.subStage);

        EXPECT_EQ(Of(session.Control().ActiveTutorialStage()), c.accepted ? c.next : c.active);
        EXPECT_EQ(session.StepInFile(), c.accepted ? c.next : Step({1, 1}));
        EXPECT_EQ(announced, c.accepted ? std::vector<Step>({c.next}) : std::vector<Step>());
        EXPECT_EQ(log.Count("Used invalid finished stage (subStage)!"), c.accepted ? 0u : 1u);
        std::vector<std::string> sent;
        std::ifstream in(session.World().Data().Root() / AnalyticsSink::kFileName);
        for (std::string line; std::getline(in, line);) {
            sent.push_back(line);
        }
        const std::string event = "events tutorial_phase_" + std::to_string(c.finished.stage) + "_subPhase_" +
                                  std::to_string(c.finished.subStage);
        EXPECT_EQ(sent, c.accepted ? std::vector<std::string>({event}) : std::vector<std::string>());
    }
}

TEST_F(TutorialProgressTest, ControlServiceWithoutTheProgressBeforeItReadsMinusOne) {
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    TutorialSession session(folder_.Path());
    session.WriteStep({3, 1});
    EXPECT_EQ(Of(session.Control().ActiveTutorialStage()), (Step{-1, -1})) << "before it starts";
    // Started before the progress file is loaded, as a wrong installer order would.
    session.Control().InitializeService();
    EXPECT_EQ(Of(session.Control().ActiveTutorialStage()), (Step{-1, -1}));
}

} // namespace
