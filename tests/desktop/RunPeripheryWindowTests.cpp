// A run in the window with what surrounds it: arrows at the screen's edge pointing at enemies out
// of view, and the pause panel's gain tooltips, each written as a screenshot to look at.

#include "GameWindow.h"

#include "core/channels/EventBossBar.h"
#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventWorldText.h"
#include "core/events/PubSubService.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyPrefabFactory.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "enemies/events/EnemySpawnedEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/desktop/PngFile.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiQueries.h"
#include "flow/GameAssets.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "hero/HeroController.h"
#include "hud/OutOfBounds.h"
#include "popups/levelup/LevelUp.h"
#include "popups/levelup/UnlockFeature.h"
#include "rewards/AugmentOrFatalityTooltip.h"
#include "rewards/AugmentTooltipCaller.h"
#include "rewards/FatalityTooltipCaller.h"
#include "rewards/TooltipRows.h"
#include "rewards/TooltipWidgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace vexium;
using desktop_test::BootGameInWindow;
using desktop_test::MakeReturningPlayer;
using desktop_test::ShotFolder;

namespace {

// Plays the player's part: starts a run from the menu, lets enemies in around the hero far out of
// view, screenshots the arrows, pauses, fills the panel's gains and holds two of them.
class PlayARunWithGains : public engine::Component {
public:
    // The front end is held by reference and must outlive this component. The path is taken by
    // value and moved in.
    PlayARunWithGains(engine::desktop::DesktopFrontEnd& frontEnd, std::filesystem::path shots)
        : frontEnd_(frontEnd), shots_(std::move(shots)) {}

    // These public fields are the script's results. The test copies them out when the game ends,
    // so they keep their starting values if a stage is never reached.
    std::size_t arrowsShown = 0;
    bool augmentTooltipShown = false;
    bool fatalityTooltipShown = false;
    int stage = 0;

private:
    // A script of stages, advanced one update at a time. `frames_` is raised before the switch, so
    // a stage's first update sees 1 and a check for 2 passes on its second update.
    void Update() override {
        engine::World& world = GetWorld();
        ++frames_;
        switch (stage) {
        case 0:
            // The first menu visit opens the level-up popup over the menu; the player collects it
            // and lets its unlock notice play out before playing.
            if (const LevelUp* const levelUp = world.FindObjectOfType<LevelUp>(true);
                levelUp != nullptr && levelUp->IsOpen()) {
                // The result isn't needed: while the popup stays open, the next update comes back
                // here and clicks again.
                engine::ClickButton(world, "LevelUpCollectButton");
                return;
            }
            if (const UnlockFeature* const notice = world.FindObjectOfType<UnlockFeature>(true);
                notice != nullptr && notice->IsPlaying()) {
                return;
            }
            // Both managers are checked because the script's object exists from the start of the
            // game, and may be updated before they do.
            if (world.Scenes().ActiveScene().name == GameSceneNames::Menu && MenuManager::I() != nullptr &&
                GameManager::I() != nullptr) {
                MenuManager::I()->DisableMenu();
                GameManager::I()->PrepareGame(GameMode::Common);
                Next();
            }
            return;
        case 1:
            // PlaceEnemies reads the hero's position without a check, so the stage waits for the
            // hero as well as the game status.
            if (GameManager::GetGameStatus() && GameManager::I()->Hero() != nullptr) {
                // A failed ASSERT inside returns only from PlaceEnemies. The test is marked as
                // failed, but the script still moves on.
                PlaceEnemies();
                Next();
            }
            return;
        case 2:
            if (frames_ >= 20) {
                const OutOfBounds* const arrows = world.FindObjectOfType<OutOfBounds>();
                arrowsShown = arrows != nullptr ? arrows->MarkerCount() : 0;
                // The arrows are counted and pictured before the pause button is clicked, so the
                // panel can't be in this picture.
                frontEnd_.SaveScreenshot(shots_ / "run-arrows.png");
                engine::ClickButton(world, "PauseButton");
                Next();
            }
            return;
        case 3:
            if (frames_ >= 2) {
                FillGains();
                Next();
            }
            return;
        case 4:
            if (frames_ >= 2) {
                // The pointer goes down here and stays down into the next stage, because the
                // tooltip is to be seen while its entry is held.
                Press(augment_);
                Next();
            }
            return;
        case 5:
            if (frames_ >= 3) {
                // Read before the release below, while the entry is still held.
                augmentTooltipShown = TooltipShown();
                frontEnd_.SaveScreenshot(shots_ / "pause-tooltip.png");
                // The first entry is let go before the second is pressed, so the two holds never
                // overlap.
                Release(augment_);
                Press(fatality_);
                Next();
            }
            return;
        case 6:
            if (frames_ >= 3) {
                fatalityTooltipShown = TooltipShown();
                frontEnd_.SaveScreenshot(shots_ / "pause-tooltip-fatality.png");
                Release(fatality_);
                // Moves to stage 7, where the switch does nothing more. The test expects exactly
                // this value as proof that the script ran to its end.
                Next();
            }
            return;
        default:
            return;
        }
    }

    // Every stage change goes through here, so the frame count starts afresh and each wait is
    // measured from its own stage.
    void Next() {
        ++stage;
        frames_ = 0;
    }

    // Builds seven enemies in a ring around the hero without a spawner, so the setup of each one
    // is done by hand here.
    void PlaceEnemies() {
        engine::World& world = GetWorld();
        const EnemyTemplateLibrary library = EnemyTemplateLibrary::Load(world.Assets());
        EnemyChannels channels;
        channels.enemyDied = std::make_shared<EventEnemyDied>();
        channels.eventWorldText = std::make_shared<EventWorldText>();
        channels.bossBarEvent = std::make_shared<EventBossBar>();
        const engine::Vector3 hero = GameManager::I()->Hero()->GetTransform().Position();
        // The number of kinds is tied to the 7.0f in the angle and to the seven arrows the test
        // expects. Change all three together.
        const EnemyType kinds[] = {EnemyType::Bluo, EnemyType::Greno, EnemyType::Bluo, EnemyType::Greno,
                                   EnemyType::Bluo, EnemyType::Greno, EnemyType::Bluo};
        for (std::size_t i = 0; i < std::size(kinds); ++i) {
            const EnemyTemplate* const found = library.Find(kinds[i]);
            ASSERT_NE(found, nullptr);
            // Spreads the enemies evenly, turned by 0.3 radians: the first stands at 0.3, the
            // second at about 1.2.
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 7.0f + 0.3f;
            // Distances repeat as 14, 17 and 20 units. Even the nearest must be out of view, or
            // its arrow would be missing from the count.
            const float distance = 14.0f + 3.0f * static_cast<float>(i % 3);
            const engine::Vector3 at{hero.x + distance * std::cos(angle), hero.y + distance * std::sin(angle),
                                     0.0f};
            engine::GameObject& object = world.Instantiate(EnemyPrefabFactory::Make(*found, channels), at,
                                                           engine::Quaternion::Identity());
            EnemyController& enemy = *object.GetComponent<EnemyController>();
            enemy.AttachedEnemyDamageable()->SetInformation(nullptr, false);
            enemy.InitializeEnemy(nullptr);
            // Announced last, so that whoever receives the event gets an enemy that has already
            // been initialized.
            PubSubService::Publish(EnemySpawnedEvent(enemy));
        }
    }

    // Fills the panel by hand with one fatality and three augments, then ties them to the tooltip.
    // It needs the list and the tooltip to be in the world, and otherwise leaves both entry
    // pointers null.
    void FillGains() {
        engine::World& world = GetWorld();
        engine::RectTransform* const gains = engine::FindUi<engine::RectTransform>(world, "Gains");
        AugmentOrFatalityTooltip* const tooltip = world.FindObjectOfType<AugmentOrFatalityTooltip>(true);
        ASSERT_NE(gains, nullptr);
        ASSERT_NE(tooltip, nullptr);
        engine::Transform& list = gains->GetTransform();
        fatality_ =
            &BuildFatalityEntry(world, list,
                                std::make_shared<const FatalityCardsConfigSo>(
                                    FatalityType::Supremacy, "Lightning strikes every enemy in reach"),
                                {-250.0f, 0.0f});
        std::vector<TooltipCaller*> entries{fatality_};
        const AugmentType augments[] = {AugmentType::Ricochet, AugmentType::IceRounds, AugmentType::Shield};
        for (std::size_t i = 0; i < std::size(augments); ++i) {
            // The entries sit 140 apart, at x = -20, 120 and 260, clear of the fatality at -250,
            // so each press has its own place on the screen.
            entries.push_back(&BuildAugmentEntry(world, list, augments[i],
                                                 {-20.0f + 140.0f * static_cast<float>(i), 0.0f}));
        }
        // The last entry built is Shield's, and that is the one the script holds.
        augment_ = entries.back();
        TooltipRows::InitCallers(entries, *tooltip);
    }

    // Finds the entry on the screen by its object's name, not its pointer, so the name has to tell
    // it apart. With no centre found, the point is (0, 0).
    engine::Vector2 CentreOf(TooltipCaller* caller) {
        return engine::ScreenCenterOf(GetWorld(), caller->GetGameObject().Name()).value_or(engine::Vector2{});
    }
    void Press(TooltipCaller* caller) {
        GetWorld().System<engine::UiEventSystem>().PointerDown(CentreOf(caller));
    }
    void Release(TooltipCaller* caller) {
        GetWorld().System<engine::UiEventSystem>().PointerUp(CentreOf(caller));
    }
    // The search includes inactive objects, so a hidden tooltip is found as well. It counts as
    // shown only if its parents are active too.
    bool TooltipShown() {
        const AugmentOrFatalityTooltip* const tooltip =
            GetWorld().FindObjectOfType<AugmentOrFatalityTooltip>(true);
        return tooltip != nullptr && tooltip->GetGameObject().ActiveInHierarchy();
    }

    engine::desktop::DesktopFrontEnd& frontEnd_;
    std::filesystem::path shots_;
    int frames_ = 0;
    // Neither entry is owned here. Both are null until FillGains has run, and Press and Release
    // must not be called before that.
    TooltipCaller* augment_ = nullptr;
    TooltipCaller* fatality_ = nullptr;
};

// Plays the game twice on one player folder: first to make a returning player, then with the
// script component that does the pressing. The checks come after the second game has ended.
TEST(RunPeripheryWindow, ArrowsPointAtEnemiesOutOfViewAndHeldGainsShowTheirTooltips) {
    const save_test::TempFolder folder("vexium-periphery");
    const std::filesystem::path shots = ShotFolder(folder.Path());
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    if (!MakeReturningPlayer(folder.Path() / "player", folder.Path() / "first-run.png")) {
        GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
    }
    // Set by the first callback and read by the second, while the component exists. It isn't used
    // after the game has closed.
    PlayARunWithGains* player = nullptr;
    // Read while the game still stands.
    struct {
        int stage = 0;
        std::size_t arrows = 0;
        bool augmentTooltip = false;
        bool fatalityTooltip = false;
    } seen;
    ASSERT_TRUE(BootGameInWindow(
        folder.Path() / "player", 16.0, folder.Path() / "last.png",
        [&player, &shots](engine::desktop::DesktopFrontEnd& frontEnd, engine::World& world) {
            engine::GameObject& object = world.CreateGameObject("Player");
            // The script starts in the menu and goes on in the run, so its object has to survive
            // the scene change.
            world.DontDestroyOnLoad(object);
            player = &object.AddComponent<PlayARunWithGains>(frontEnd, shots);
        },
        [&player, &seen](engine::World&) {
            seen = {player->stage, player->arrowsShown, player->augmentTooltipShown,
                    player->fatalityTooltipShown};
        }));
    // Seven stages, 0 to 6, each move on once. A lower number tells where the script was still
    // waiting when the game ended.
    EXPECT_EQ(seen.stage, 7);
    EXPECT_EQ(seen.arrows, 7u);
    EXPECT_TRUE(seen.augmentTooltip);
    EXPECT_TRUE(seen.fatalityTooltip);
    // The script doesn't check its own screenshots, so each one is read back here to prove that it
    // was written and is a readable PNG.
    for (const char* name : {"run-arrows.png", "pause-tooltip.png", "pause-tooltip-fatality.png"}) {
        std::string error;
        EXPECT_TRUE(engine::desktop::ReadPng(shots / name, error).has_value()) << name << ": " << error;
    }
}

} // namespace
