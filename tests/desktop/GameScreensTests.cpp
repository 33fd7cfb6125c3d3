// The game itself in a window: the loading screen of a first boot and the menu of a returning
// player, each written as a screenshot and told apart.

#include "composition/GameInstaller.h"
#include "core/SaveTestSupport.h"
#include "data/hub/DataController.h"
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/desktop/DesktopFrontEnd.h"
#include "engine/desktop/PngFile.h"
#include "engine/platform/Log.h"
#include "flow/MenuManager.h"
#include "flow/StartupTestSupport.h"
#include "online/FirestoreLocalData.h"
#include "tutorial/TutorialPhraseService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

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

// Boots the game in a window for `seconds` of game time on the virtual clock and writes the last
// frame, then runs `after` while the game still stands; false when no window could be opened.
bool Boot(
    const std::filesystem::path& data, double seconds, const std::filesystem::path& screenshot,
    const std::function<void()>& after = [] {}) {
    const vexium::GameInstance process; // each boot is a new process
    const engine::LaunchParseResult parsed =
        engine::ParseLaunchOptions({"--fast", "--seconds", std::to_string(seconds), "--seed", "1",
                                    "--data-dir", data.string(), "--screenshot", screenshot.string()});
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    engine::Application app(parsed.options, "vexium");
    engine::desktop::DesktopOptions window;
    window.width = 360;
    window.height = 640;
    window.screenshot = parsed.options.screenshot;
    window.statusLine = true; // as a development build shows it
    auto frontEnd = engine::desktop::DesktopFrontEnd::Open(app.GetWorld(), window);
    if (!frontEnd) {
        return false;
    }
    app.SetFrontEnd(std::move(frontEnd));
    InstallGame(app.GetWorld());
    EXPECT_EQ(app.Run(), 0);
    after();
    return true;
}

// How much of the picture is not its most common colour.
double Busy(const engine::desktop::RgbaImage& picture) {
    std::map<std::uint32_t, std::size_t> counts;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            ++counts[picture.At(x, y)];
        }
    }
    std::size_t most = 0;
    for (const auto& [colour, count] : counts) {
        most = std::max(most, count);
    }
    const auto all = static_cast<double>(picture.width) * picture.height;
    return (all - static_cast<double>(most)) / all;
}

engine::desktop::RgbaImage Load(const std::filesystem::path& file) {
    std::string error;
    auto picture = engine::desktop::ReadPng(file, error);
    EXPECT_TRUE(picture.has_value()) << file << ": " << error;
    return picture.value_or(engine::desktop::RgbaImage{});
}

TEST(GameScreens, TheLoadingScreenAndTheMenuAreDrawnAndDiffer) {
    const save_test::TempFolder folder("vexium-screens");
    const std::filesystem::path shots = ShotFolder(folder.Path());
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    const auto windowLines = [&log] {
        std::string lines;
        for (const engine::LogLine& line : log.Lines()) {
            if (line.text.find("Desktop:") != std::string::npos) {
                lines += line.text + "\n";
            }
        }
        return lines;
    };

    // A first boot, caught while it loads.
    if (!Boot(folder.Path() / "first", 0.5, shots / "loading.png")) {
        GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
    }
    // A player who has played once: the next boot opens the menu.
    ASSERT_TRUE(Boot(folder.Path() / "returning", 15.0, shots / "first-run.png", [] {
        ServicesContainer::GetService<TutorialPhraseService>()->UpdateTutorialPhrase(2, 1);
        DataController::I()->SubmitNewRunPerformed();
    })) << windowLines();
    ASSERT_TRUE(Boot(folder.Path() / "returning", 15.0, shots / "menu.png")) << windowLines();

    const engine::desktop::RgbaImage loading = Load(shots / "loading.png");
    const engine::desktop::RgbaImage menu = Load(shots / "menu.png");
    ASSERT_EQ(loading.width, menu.width);
    ASSERT_EQ(loading.height, menu.height);
    EXPECT_GT(Busy(loading), 0.001) << "the loading screen is blank";
    EXPECT_GT(Busy(menu), 0.001) << "the menu is blank";
    std::size_t different = 0;
    for (std::size_t i = 0; i < loading.pixels.size(); i += 4) {
        different += loading.pixels[i] != menu.pixels[i] || loading.pixels[i + 1] != menu.pixels[i + 1] ||
                     loading.pixels[i + 2] != menu.pixels[i + 2];
    }
    EXPECT_GT(different, loading.pixels.size() / 4 / 1000) << "the two screens look the same";
    EXPECT_EQ(log.Count("Desktop: wrote the screenshot"), 3u);
}

TEST(GameScreens, ARestoredInstallOpensTheMenuWithItsCloudProgress) {
    const save_test::TempFolder folder("vexium-restored");
    const std::filesystem::path shots = ShotFolder(folder.Path());
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    const std::filesystem::path data = folder.Path() / "device";
    int uploadedCoins = -1;
    // A first installation plays, signs in and uploads its progress.
    if (!Boot(data, 3.0, shots / "before-restore.png", [&uploadedCoins] {
            ASSERT_TRUE(FirestoreLocalData::Current().Done);
            DataController::I()->CoinsRewarded(4321, true);
            ServicesContainer::GetService<TutorialPhraseService>()->UpdateTutorialPhrase(2, 1);
            DataController::I()->SubmitNewRunPerformed();
            FirestoreLocalData::SaveDataInFirebase("AppPause");
            uploadedCoins = DataController::I()->Progress().CurrentCoinsAmount;
        })) {
        GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
    }
    // The same account on a new installation: only the cloud's database is left.
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.path().filename() != FirestoreLocalData::kDatabaseFile) {
            std::filesystem::remove_all(entry.path());
        }
    }
    int restoredCoins = -2;
    bool menuShown = false;
    ASSERT_TRUE(Boot(data, 15.0, shots / "restored-menu.png", [&restoredCoins, &menuShown] {
        restoredCoins = DataController::I()->Progress().CurrentCoinsAmount;
        const engine::GameObject* const menu = MenuManager::I()->GetWorld().Find("MainMenuUI");
        menuShown = menu != nullptr && menu->ActiveInHierarchy();
    }));
    EXPECT_EQ(restoredCoins, uploadedCoins);
    EXPECT_TRUE(menuShown) << "a restored player opens the menu, not the first run";
    EXPECT_GT(Busy(Load(shots / "restored-menu.png")), 0.001) << "the menu is blank";
}

} // namespace
