// A run of the game in a window with loot on the ground: every kind of pickup and the three orb sizes
// are drawn in their own looks, and the picture is kept as a screenshot.

#include "RunInWindow.h"
#include "core/SaveTestSupport.h"
#include "core/services/ServicesContainer.h"
#include "core/types/ExperienceLootType.h"
#include "engine/desktop/PngFile.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiQueries.h"
#include "flow/GameManager.h"
#include "flow/StartupTestSupport.h"
#include "hero/HeroController.h"
#include "rewards/AugmentCounterForCraft.h"
#include "rewards/BigLuckyCase.h"
#include "rewards/DroppableSpawnSystem.h"
#include "rewards/InGameShopScreen.h"
#include "rewards/InGameShopView.h"
#include "rewards/LootSpawnService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace vexium;

namespace {

// Picks where the pictures go: the folder named by VEXIUM_SCREENSHOT_DIR, or `fallback` when the
// variable is unset or empty. The tests below pass their temporary folder as the fallback.
std::filesystem::path ShotFolder(const std::filesystem::path& fallback) {
    const char* dir = std::getenv("VEXIUM_SCREENSHOT_DIR");
    // The null test has to come first, since getenv returns null for an unset variable and the
    // second test reads through the pointer.
    if (dir == nullptr || *dir == '\0') {
        return fallback;
    }
    // Makes missing parent folders too and accepts a folder that already exists. This overload
    // throws when it can't make one, so a bad path ends the test here and not at the PNG.
    std::filesystem::create_directories(dir);
    return dir;
}

// Pixels of the picture near the colour (0xRRGGBBAA).
std::size_t CountNear(const engine::desktop::RgbaImage& picture, std::uint32_t colour) {
    std::size_t count = 0;
    // Each pixel is visited once, wherever it lies, so a colour counts no matter which thing drew
    // it. A picture with no width or height gives 0.
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            count += desktop_test::Near(picture.At(x, y), colour, 10) ? 1 : 0;
        }
    }
    return count;
}

// A run of a returning player with no waves: the pictures show the loot and the screens alone.
void BootIntoARun(desktop_test::WindowedWorld& windowed) {
    desktop_test::BootIntoARun(windowed, desktop_test::Waves::Off);
}

// Spawns eight pickups through the loot service, lets frames run, then looks for each fill by
// counting pixels. Nothing checks positions, only that enough of every listed colour is somewhere
// in the picture.
TEST(RunLootScreen, PickupsAndOrbsLieInTheRunInTheirOwnLooks) {
    // Declared before the window's world, which is given its path, so it is destroyed after that
    // world.
    const save_test::TempFolder folder("vexium-loot-screen");
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    {
        desktop_test::WindowedWorld windowed(desktop_test::ReturningPlayer(folder.Path()));
        SKIP_WITHOUT_DISPLAY(windowed);
        // A fatal failure inside a helper returns only from the helper. This wrapper ends the test
        // as well, which matters because the lines below use the hero without a null check.
        ASSERT_NO_FATAL_FAILURE(BootIntoARun(windowed));

        // Loot around the hero, out of its reach.
        const engine::Vector3 hero = GameManager::I()->Hero()->GetTransform().Position();
        // Turns an offset into a world position and drops z: with the hero at (1, 1), an offset of
        // (-2, 2) gives (-1, 3). The nearest offsets used are the corners, about 2.8 units away.
        const auto around = [&hero](float dx, float dy) { return engine::Vector2{hero.x + dx, hero.y + dy}; };
        LootSpawnService& loot = *ServicesContainer::GetService<LootSpawnService>();
        loot.SpawnCoin(around(-2.0f, 2.0f), 15);
        loot.SpawnShards(around(2.0f, 2.0f), 2);
        loot.SpawnVexium(around(-2.0f, -2.0f), 3);
        loot.SpawnHealth(around(2.0f, -2.0f), 20);
        loot.SpawnMagnet(around(0.0f, 3.0f));
        // The amounts 1, 5 and 10 stand for the three orb sizes, and the last three fills checked
        // below belong to them. Changing an amount may change which look is drawn.
        loot.SpawnXp(around(-3.0f, 0.0f), 1, false);
        loot.SpawnXp(around(3.0f, 0.0f), 5, false);
        loot.SpawnXp(around(0.0f, -3.0f), 10, false);
        // The loot was spawned between frames, so frames must run before a picture can hold it.
        windowed.Frames(50);

        const engine::desktop::RgbaImage picture = windowed.Picture();
        // An empty picture would make every count 0. Stopping here gives one clear failure in
        // place of one for each colour.
        ASSERT_GT(picture.width, 0);
        std::string error;
        // A failed write is reported with its reason but doesn't stop the test, so the colours are
        // still checked.
        EXPECT_TRUE(engine::desktop::WritePng(ShotFolder(folder.Path()) / "run-loot.png", picture, error))
            << error;
        // The looks' own fills: coin, shard, Vexium, health, and the three orbs.
        for (const std::uint32_t fill :
             {0xffd23fffu, 0x4de3ffffu, 0xb44dffffu, 0xff3b3bffu, 0x63ff6bffu, 0x2ecc71ffu, 0x1abc9cffu}) {
            // At least 11 matching pixels are needed, so a few stray ones don't pass for a drawn
            // pickup.
            EXPECT_GT(CountNear(picture, fill), 10u) << std::hex << fill << " is not drawn";
        }
        // The run is cleared and two more frames played while the windowed world still exists,
        // since the end of this block destroys it.
        GameManager::I()->ClearScene(true, false, false);
        windowed.Frames(2);
    }
}

// Opens the pick directly through its screen object, without earning a level in the run, and
// judges the result by three colours of its widgets.
TEST(RunLootScreen, TheLevelUpPickShowsItsOffersTextsAndRecipe) {
    const save_test::TempFolder folder("vexium-pick-screen");
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    {
        desktop_test::WindowedWorld windowed(desktop_test::ReturningPlayer(folder.Path()));
        SKIP_WITHOUT_DISPLAY(windowed);
        ASSERT_NO_FATAL_FAILURE(BootIntoARun(windowed));
        // front() needs a non-empty list, so the run's world must already hold the shop screen.
        // The same goes for the view below.
        windowed.World().FindObjectsOfType<InGameShopScreen>(true).front()->ShowInGameShop(nullptr, 1);
        windowed.Frames(40);
        // Checks the view after the screen was asked to show it, so a pick that never opened fails
        // here and not as a missing colour.
        ASSERT_TRUE(windowed.World().FindObjectsOfType<InGameShopView>(true).front()->IsOpen());
        const engine::desktop::RgbaImage picture = windowed.Picture();
        ASSERT_GT(picture.width, 0);
        std::string error;
        EXPECT_TRUE(
            engine::desktop::WritePng(ShotFolder(folder.Path()) / "level-up-pick.png", picture, error))
            << error;
        // The selection outline, the pick button and the fatality's darkened name.
        for (const std::uint32_t colour : {0xffd23fffu, 0x3873d9ffu, 0x808080ffu}) {
            EXPECT_GT(CountNear(picture, colour), 10u) << std::hex << colour << " is not drawn";
        }
        GameManager::I()->ClearScene(true, false, false);
        windowed.Frames(2);
    }
}

// Raises augments straight in the run's counter, then opens the pause panel by its button. The
// counting comes first, so the panel opens on the finished gains.
TEST(RunLootScreen, ThePausePanelListsTheRunsGains) {
    const save_test::TempFolder folder("vexium-gains-screen");
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    {
        desktop_test::WindowedWorld windowed(desktop_test::ReturningPlayer(folder.Path()));
        SKIP_WITHOUT_DISPLAY(windowed);
        ASSERT_NO_FATAL_FAILURE(BootIntoARun(windowed));
        AugmentCounterForCraft& counter = *ServicesContainer::GetService<AugmentCounterForCraft>();
        // One recipe complete, two augments of others in the run.
        for (const AugmentType augment : {AugmentType::Ricochet, AugmentType::ExplodingRound,
                                          AugmentType::FireDamage, AugmentType::AirStrike}) {
            // Raises the level to 3 from wherever it stands: from 0 that takes three increments,
            // from 3 none. The loop ends only because an increment raises the level.
            while (counter.GetAugmentLevel(augment) < 3) {
                counter.IncrementAugmentAndCheckFatality(augment);
            }
        }
        // Headshot gets one increment and Shield two, fewer than the three levels that each
        // augment of the full recipe is brought to.
        counter.IncrementAugmentAndCheckFatality(AugmentType::Headshot);
        counter.IncrementAugmentAndCheckFatality(AugmentType::Shield);
        counter.IncrementAugmentAndCheckFatality(AugmentType::Shield);
        ASSERT_TRUE(engine::ClickButton(windowed.World(), "PauseButton"));
        windowed.Frames(10);
        const engine::desktop::RgbaImage picture = windowed.Picture();
        std::string error;
        EXPECT_TRUE(engine::desktop::WritePng(ShotFolder(folder.Path()) / "pause-gains.png", picture, error))
            << error;
        // The earned fatality's picture.
        EXPECT_GT(CountNear(picture, 0xff5a36ffu), 10u);
        GameManager::I()->ClearScene(true, false, false);
        windowed.Frames(2);
    }
}

// Walks the case through its whole course: activation, the player's press, the prizes, Continue
// and the close. Each wait is a fixed number of frames, so longer animations need larger counts
// here.
TEST(RunLootScreen, TheLuckyCaseLightsItsPrizesAndDescribesThem) {
    const save_test::TempFolder folder("vexium-lucky-screen");
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    {
        desktop_test::WindowedWorld windowed(desktop_test::ReturningPlayer(folder.Path()));
        SKIP_WITHOUT_DISPLAY(windowed);
        ASSERT_NO_FATAL_FAILURE(BootIntoARun(windowed));
        BigLuckyCase& luckyCase = *windowed.World().FindObjectsOfType<BigLuckyCase>(true).front();
        ASSERT_TRUE(luckyCase.ActivateLuckyCase(3));
        windowed.Frames(80);
        ASSERT_TRUE(engine::ClickButton(windowed.World(), "ActivateButton"));
        // Three prizes lit one after another, then their descriptions and the Continue button.
        windowed.Frames(330);
        // Confirms that the wait was long enough. If the prizes are still being lit, the test
        // stops here before judging a half-finished picture.
        ASSERT_EQ(luckyCase.CurrentStage(), BigLuckyCase::Stage::WaitingForContinue);
        const engine::desktop::RgbaImage picture = windowed.Picture();
        ASSERT_GT(picture.width, 0);
        std::string error;
        EXPECT_TRUE(engine::desktop::WritePng(ShotFolder(folder.Path()) / "lucky-case.png", picture, error))
            << error;
        // The lit cells' outlines (an unlit cell's is invisible), the Continue button.
        for (const std::uint32_t colour : {0xffd23fffu, 0x3873d9ffu}) {
            EXPECT_GT(CountNear(picture, colour), 10u) << std::hex << colour << " is not drawn";
        }
        ASSERT_TRUE(engine::ClickButton(windowed.World(), "ContinueButton"));
        windowed.Frames(60);
        // `luckyCase` refers to an object in the world, so it must still exist after the case has
        // closed.
        EXPECT_FALSE(luckyCase.InProcess());
        GameManager::I()->ClearScene(true, false, false);
        windowed.Frames(2);
    }
}

} // namespace
