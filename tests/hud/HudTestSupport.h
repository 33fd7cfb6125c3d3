#pragma once

// Helpers for the tests of the run's screens: the game booted for a returning player, runs started
// and ended through the run lifecycle, and the screens read and operated by their objects' names.

#include "core/SaveTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/GameAssets.h"
#include "flow/GameManager.h"
#include "flow/RunTestSupport.h"
#include "flow/playback/TimeController.h"
#include "flow/run/GameplayStatsController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace hud_test {

class HudTest : public ::testing::Test {
protected:
    void SetUp() override { Boot(save_test::kOffline); }
    void TearDown() override {
        journal_.reset();
        session_.reset();
    }

    // A new process on a fresh folder, booted to the menu.
    void Boot(engine::NetworkReachability network) {
        journal_.reset();
        session_.reset();
        session_.emplace(folder_.Path() / std::to_string(boots_++), network);
        ASSERT_TRUE(session_->Booted());
        journal_.emplace();
    }

    run_test::RunSession& Run() { return *session_; }
    engine::World& World() { return session_->World(); }
    const vexium::GameAssets& Assets() { return session_->Session().Assets(); }
    vexium::GameManager& Manager() { return session_->Manager(); }
    vexium::GameplayStatsController& Stats() {
        return *Manager().GetComponent<vexium::GameplayStatsController>();
    }
    const std::vector<std::string>& Journal() const { return journal_->Entries(); }

    void StartRun(vexium::GameMode mode = vexium::GameMode::Common) { session_->StartRun(mode); }
    // Frames of 1/60 s for that long in real time.
    void Advance(double seconds) { session_->Advance(seconds); }
    // Frames until the condition holds, at most `seconds` of real time; whether it held.
    bool AdvanceUntil(const std::function<bool()>& condition, double seconds) {
        return session_->Session().StepUntil(condition, seconds);
    }

    // The run lost by death, up to the frame that announces the defeat.
    void Die() {
        vexium::GameManager::HeroDied("enemy");
        ASSERT_TRUE(
            AdvanceUntil([this] { return Announced("lose"); }, vexium::GameManager::DieDelaySeconds + 1.0));
    }
    // The run won, up to the frame that announces the victory.
    void Win() {
        vexium::GameManager::PlayerWon();
        ASSERT_TRUE(
            AdvanceUntil([this] { return Announced("win"); },
                         vexium::GameManager::WinCollectDelay + vexium::GameManager::WinAnnounceDelay + 1.0));
    }
    // Whether the last lifecycle event is that one.
    bool Announced(const std::string& event) const {
        return !journal_->Entries().empty() && journal_->Entries().back() == event;
    }

    // Whether the object of that name is active in the hierarchy.
    bool Shown(const char* name) { return session_->Session().Shown(name); }
    // The text of the label of that name, shown or not.
    std::string TextOf(const char* name) {
        const engine::Text* const label = engine::FindUi<engine::Text>(World(), name, true);
        EXPECT_NE(label, nullptr) << name;
        return label != nullptr ? label->GetText() : std::string();
    }
    engine::Text& Label(const char* name) { return *engine::FindUi<engine::Text>(World(), name, true); }
    engine::Image& Picture(const char* name) { return *engine::FindUi<engine::Image>(World(), name, true); }
    // Presses the shown button of that name; false when there is none.
    bool Click(const char* name) { return engine::ClickButton(World(), name); }

    float TimeScale() { return World().Time().TimeScale(); }
    int OpenScreens() { return vexium::TimeController::I()->OpenedScreensAmount(); }

    save_test::TempFolder folder_;
    int boots_ = 0;
    std::optional<run_test::RunSession> session_;
    std::optional<run_test::LifecycleJournal> journal_;
};

} // namespace hud_test
