// The run's screens: in the window, the HUD of a run with kills and coins counted and the end-of-run
// plaque with its rewards revealed; drawn without a window, the run's feedback (floating texts,
// impacts, the hero's bars, the low-health warning) over the HUD. Each is written as a screenshot
// and told apart from the others.
#include "composition/GameInstaller.h"
#include "core/SaveTestSupport.h"
#include "core/events/HeroLowHPEvent.h"
#include "core/events/PubSubService.h"
#include "core/saving/SaveLoadService.h"
#include "core/types/WorldTextType.h"
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/desktop/DesktopFrontEnd.h"
#include "engine/desktop/OffscreenShot.h"
#include "engine/desktop/PngFile.h"
#include "engine/device/Device.h"
#include "engine/platform/Log.h"
#include "flow/GameAssets.h"
#include "flow/GameManager.h"
#include "flow/InitializeManager.h"
#include "flow/MenuManager.h"
#include "hero/AddLootRewardEvent.h"
#include "hud/HudTestSupport.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

using namespace vexium;

namespace {

// Where the screenshots go: VEXIUM_SCREENSHOT_DIR when set (the build keeps them there to look
// at), else the test's own folder.
std::filesystem::path ShotFolder(const std::filesystem::path& fallback) {
    const char* dir = std::getenv("VEXIUM_SCREENSHOT_DIR");
    if (dir == nullptr || *dir == '\0') {
        return fallback;
    }
    std::filesystem::create_directories(dir);
    return dir;
}

// Plays a player's run: starts it once the menu is up, collects some loot and kills some enemies,
// and then either stops there or wins and waits for the plaque's buttons; then leaves the game, so
// the last frame is what the screen showed at that moment.
class RunDriver : public engine::Component {
public:
    RunDriver(std::shared_ptr<const GameAssets> assets, bool win) : assets_(std::move(assets)), win_(win) {}

protected:
    void Start() override { StartRoutine(Drive()); }

private:
    engine::Routine Drive() {
        co_await engine::WaitUntil([] {
            const InitializeManager* const startup = InitializeManager::I();
            return startup != nullptr && !startup->IsLoading();
        });
        MenuManager::I()->DisableMenu();
        GameManager::I()->PrepareGame(GameMode::Common);
        co_await engine::WaitForSeconds(1.0);
        PubSubService::Publish(AddLootRewardEvent(LootRewardType::Gold, 120.0f));
        PubSubService::Publish(AddLootRewardEvent(LootRewardType::Shards, 3.0f));
        PubSubService::Publish(AddLootRewardEvent(LootRewardType::Experience, 40.0f));
        assets_->gainCoinsEvent->RaisedEvent(120);
        // Fewer kills than the first level takes: their orbs, collected at the hero's feet, must not
        // open the level-up pick over the screens this test looks at.
        for (int i = 0; i < 6; ++i) {
            assets_->enemyDied->RaiseEvent(nullptr, {}, 1.0f, {}, {}, {}, false);
        }
        co_await engine::WaitForSeconds(0.5);
        if (win_) {
            GameManager::PlayerWon();
            co_await engine::WaitUntil([this] {
                const engine::GameObject* const buttons = GetWorld().Find("ButtonContainer");
                return buttons != nullptr && buttons->ActiveInHierarchy();
            });
        }
        GetWorld().System<engine::Device>().Quit();
    }

    std::shared_ptr<const GameAssets> assets_;
    bool win_;
};

// A returning player's game in a window, driven through one run; false without a display.
bool PlayRun(const std::filesystem::path& data, bool win, const std::filesystem::path& screenshot) {
    const engine::LaunchParseResult parsed =
        engine::ParseLaunchOptions({"--fast", "--seconds", "60", "--seed", "1", "--data-dir", data.string(),
                                    "--screenshot", screenshot.string()});
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    engine::Application app(parsed.options, "vexium");
    engine::desktop::DesktopOptions window;
    window.width = 360;
    window.height = 640;
    window.screenshot = parsed.options.screenshot;
    auto frontEnd = engine::desktop::DesktopFrontEnd::Open(app.GetWorld(), window);
    if (!frontEnd) {
        return false;
    }
    app.SetFrontEnd(std::move(frontEnd));
    TutorialPhraseSave finished;
    finished.tutorialPhrase = 5;
    finished.tutorialSubPhrase = 1;
    SaveLoadService::SaveInformation(app.GetWorld(), finished, TutorialPhraseService::TutorialPhraseSavePath);
    const std::shared_ptr<const GameAssets> assets = InstallGame(app.GetWorld());
    app.GetWorld().CreateGameObject("RunDriver").AddComponent<RunDriver>(assets, win);
    EXPECT_EQ(app.Run(), 0);
    return true;
}

engine::desktop::RgbaImage Load(const std::filesystem::path& file) {
    std::string error;
    auto picture = engine::desktop::ReadPng(file, error);
    EXPECT_TRUE(picture.has_value()) << file << ": " << error;
    return picture.value_or(engine::desktop::RgbaImage{});
}

// How many pixels differ between two pictures of one size.
std::size_t Different(const engine::desktop::RgbaImage& a, const engine::desktop::RgbaImage& b) {
    std::size_t different = 0;
    for (std::size_t i = 0; i + 2 < a.pixels.size() && i + 2 < b.pixels.size(); i += 4) {
        different += a.pixels[i] != b.pixels[i] || a.pixels[i + 1] != b.pixels[i + 1] ||
                     a.pixels[i + 2] != b.pixels[i + 2];
    }
    return different;
}

TEST(RunScreens, TheHudAndTheResultPlaqueAreDrawnAndDiffer) {
    const save_test::TempFolder folder("vexium-run-screens");
    const std::filesystem::path shots = ShotFolder(folder.Path());
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    if (!PlayRun(folder.Path() / "hud", false, shots / "run-hud.png")) {
        GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
    }
    ASSERT_TRUE(PlayRun(folder.Path() / "plaque", true, shots / "run-plaque.png"));

    const engine::desktop::RgbaImage hud = Load(shots / "run-hud.png");
    const engine::desktop::RgbaImage plaque = Load(shots / "run-plaque.png");
    ASSERT_EQ(hud.width, plaque.width);
    ASSERT_EQ(hud.height, plaque.height);
    EXPECT_GT(Different(hud, plaque), hud.pixels.size() / 4 / 10) << "the plaque covers the run";
    EXPECT_EQ(log.Count("Desktop: wrote the screenshot"), 2u);
}

class RunScreensTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        World().GetScreen().width = 540;
        World().GetScreen().height = 960;
        shots_ = ShotFolder(folder_.Path());
    }

    // A run with some loot collected and some enemies killed.
    void PlayARun() {
        StartRun();
        Advance(1.0);
        PubSubService::Publish(AddLootRewardEvent(LootRewardType::Gold, 120.0f));
        PubSubService::Publish(AddLootRewardEvent(LootRewardType::Shards, 3.0f));
        PubSubService::Publish(AddLootRewardEvent(LootRewardType::Experience, 40.0f));
        Assets().gainCoinsEvent->RaisedEvent(120);
        for (int i = 0; i < 12; ++i) {
            Assets().enemyDied->RaiseEvent(nullptr, {}, 1.0f, {}, {}, {}, false);
        }
        Advance(0.5);
    }
    engine::desktop::RgbaImage Shoot(const char* name) {
        const std::filesystem::path file = shots_ / name;
        EXPECT_TRUE(engine::desktop::WriteOffscreenShot(World(), file));
        return Load(file);
    }

    std::filesystem::path shots_;
};

TEST_F(RunScreensTest, TheHudTheRunsFeedbackAndTheResultPlaqueAreDrawnAndDiffer) {
    PlayARun();
    const engine::desktop::RgbaImage hud = Shoot("drawn-run-hud.png");

    Assets().eventWorldText->RaiseEvent({{0.0f, 0.6f}, WorldTextType::HeroDamaged, "-35"});
    Assets().eventWorldText->RaiseEvent({{-1.2f, 1.5f}, WorldTextType::EnemyCrit, "-48"});
    Assets().eventWorldText->RaiseEvent({{1.3f, -0.8f}, WorldTextType::Coin, "+5"});
    Assets().weaponChannels.enemyHit->RaiseEvent({-1.2f, 1.4f});
    Assets().weaponChannels.enemyHit->RaiseEvent({1.0f, 1.0f});
    PubSubService::Publish(HeroLowHPEvent(true));
    Advance(0.3);
    const engine::desktop::RgbaImage feedback = Shoot("drawn-run-feedback.png");

    Win();
    ASSERT_TRUE(AdvanceUntil([this] { return Shown("ButtonContainer"); }, 10.0));
    const engine::desktop::RgbaImage plaque = Shoot("drawn-run-plaque.png");

    ASSERT_EQ(hud.width, 540);
    ASSERT_EQ(plaque.height, 960);
    const std::size_t pixels = hud.pixels.size() / 4;
    EXPECT_GT(Different(hud, feedback), pixels / 50) << "texts, impacts and the warning show";
    EXPECT_GT(Different(hud, plaque), pixels / 10) << "the plaque covers the run";
}

} // namespace
