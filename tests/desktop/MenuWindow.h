#pragma once

// A returning player's menu in a window, for the window tests of the menu's pages and popups: the
// start-up up to the open menu, screenshots with the draw journal of their frame, mouse clicks on a
// named element, and the legibility checks every menu screen is held to.

#include "GameWindow.h"
#include "RunInWindow.h"
#include "WindowedWorld.h"

#include "engine/desktop/DrawJournal.h"
#include "engine/desktop/PngFile.h"
#include "engine/ui/UiQueries.h"
#include "flow/InitializeManager.h"
#include "flow/MenuManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace desktop_test {

class MenuWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        windowed_.emplace(ReturningPlayer(folder_.Path() / "player"));
        if (!windowed_->Open()) {
            GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
        }
        windowed_->FrontEnd().Journal().SetEnabled(true);
    }
    void TearDown() override { windowed_.reset(); }

    // A returning player's start-up, offline, on the launch clock, up to the open menu.
    bool BootToTheMenu() {
        engine::World& world = World();
        world.Net().SetReachability(save_test::kOffline);
        world.Clock().SetFixed(startup_test::kLaunchTime);
        vexium::TutorialPhraseSave finished;
        finished.tutorialPhrase = 5;
        finished.tutorialSubPhrase = 1;
        vexium::SaveLoadService::SaveInformation(world, finished,
                                                 vexium::TutorialPhraseService::TutorialPhraseSavePath);
        vexium::InstallGame(world);
        for (int frame = 0; frame < 900; ++frame) {
            windowed_->Frame();
            if (vexium::InitializeManager::I() != nullptr && !vexium::InitializeManager::I()->IsLoading()) {
                break;
            }
        }
        windowed_->Frames(10);
        return vexium::MenuManager::I() != nullptr;
    }

    engine::World& World() { return windowed_->World(); }
    WindowedWorld& Window() { return *windowed_; }

    // The next frame, written under `name` in the screenshot folder; the journal's record of it
    // stays readable until the next frame.
    const engine::desktop::DrawJournal& Look(const char* name) {
        windowed_->Frame();
        std::string error;
        EXPECT_TRUE(engine::desktop::WritePng(ShotFolder(folder_.Path()) / name, windowed_->Picture(), error))
            << error;
        return windowed_->FrontEnd().Journal();
    }

    // A press and release of the mouse on the middle of the element of that name, as a player's
    // touch; false when it is not on the screen.
    bool ClickWithMouse(const char* name) {
        const std::optional<engine::Vector2> centre = engine::ScreenCenterOf(World(), name);
        if (!centre) {
            return false;
        }
        const SDL_Point at = windowed_->WindowPoint(*centre);
        windowed_->PushMouseButton(at, true);
        windowed_->Frame();
        windowed_->PushMouseButton(at, false);
        windowed_->Frames(2);
        return true;
    }

    // Nothing but the thing's own parts is drawn over any thing named `name`, each is inside its box
    // (when it has one), and at least `count` of them are drawn.
    static ::testing::AssertionResult ClearAndInside(const engine::desktop::DrawJournal& journal,
                                                     std::string_view name, std::size_t count = 1) {
        const std::vector<std::size_t> found = journal.Find(name);
        if (found.size() < count) {
            return ::testing::AssertionFailure()
                   << name << " is drawn " << found.size() << " times, not " << count;
        }
        for (const std::size_t index : found) {
            const engine::desktop::DrawnThing& thing = journal.Things()[index];
            for (const std::size_t over : journal.DrawnOver(index, thing.path)) {
                const engine::desktop::DrawnThing& cover = journal.Things()[over];
                return ::testing::AssertionFailure() << thing.path << " '" << thing.text << "' is covered by "
                                                     << cover.path << " '" << cover.text << "'";
            }
            if (thing.box && !thing.box->Contains(thing.rect)) {
                return ::testing::AssertionFailure()
                       << thing.path << " '" << thing.text << "' leaves its box";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Every text drawn under an object whose path holds `under` keeps inside its box with nothing
    // but its own parts over it, and at least `minimum` such texts are drawn.
    static ::testing::AssertionResult TextsLegible(const engine::desktop::DrawJournal& journal,
                                                   std::string_view under, int minimum) {
        int texts = 0;
        for (std::size_t i = 0; i < journal.Things().size(); ++i) {
            const engine::desktop::DrawnThing& thing = journal.Things()[i];
            if (thing.kind != engine::desktop::DrawnKind::Text ||
                thing.path.find(under) == std::string::npos) {
                continue;
            }
            ++texts;
            if (thing.box && !thing.box->Contains(thing.rect)) {
                return ::testing::AssertionFailure()
                       << thing.path << " '" << thing.text << "' leaves its box";
            }
            for (const std::size_t over : journal.DrawnOver(i, thing.path)) {
                return ::testing::AssertionFailure() << thing.path << " '" << thing.text << "' is covered by "
                                                     << journal.Things()[over].path;
            }
        }
        if (texts < minimum) {
            return ::testing::AssertionFailure()
                   << "only " << texts << " texts under " << under << " were drawn";
        }
        return ::testing::AssertionSuccess();
    }

    // The text of the first text drawn under the name, if one is.
    static std::optional<std::string> TextOf(const engine::desktop::DrawJournal& journal,
                                             std::string_view name) {
        for (const std::size_t index : journal.Find(name)) {
            if (journal.Things()[index].kind == engine::desktop::DrawnKind::Text) {
                return journal.Things()[index].text;
            }
        }
        return std::nullopt;
    }

    save_test::TempFolder folder_{"vexium-menu-window"};
    std::optional<WindowedWorld> windowed_;
};

} // namespace desktop_test
