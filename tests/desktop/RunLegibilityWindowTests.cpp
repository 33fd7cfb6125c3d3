// What surrounds a run in the window, as a new player meets it: a crowd and a boss standing on the
// hero, the pause menu over a running wave, the revive countdown with the offline toast, and the
// victory plaque. In each frame the hero's figure, every counter, the countdown's number and each
// button's caption must not be covered by anything drawn after them, and every label and text must
// stay inside its box: asked of the painter's journal of the frame and of the picture itself. Each
// frame is kept as a screenshot.

#include "GameWindow.h"
#include "RunInWindow.h"

#include "core/channels/EventBossBar.h"
#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventWorldText.h"
#include "core/events/PubSubService.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyPrefabFactory.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "enemies/events/EnemySpawnedEvent.h"
#include "engine/desktop/DrawJournal.h"
#include "engine/desktop/PngFile.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/GameManager.h"
#include "hero/AddLootRewardEvent.h"
#include "hero/HeroController.h"
#include "hero/HeroGotEnemyMeleeDamageEvent.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/destruction/DestructionFatalityTemplate.h"
#include "powers/doubleweapon/DoubleWeaponAugmentTemplate.h"
#include "powers/knuckles/KnucklesAugmentTemplate.h"
#include "powers/rampage/RampageFatalityTemplate.h"
#include "powers/reloadtaser/ReloadTaserAugmentTemplate.h"
#include "powers/resistance/ResistanceFatalityTemplate.h"
#include "powers/ruination/RuinationFatalityTemplate.h"
#include "powers/shield/ShieldAugmentTemplate.h"
#include "weapons/CharacterFromEmptyReloadEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using namespace vexium;
using engine::desktop::DrawJournal;
using engine::desktop::DrawnKind;
using engine::desktop::DrawnThing;
using engine::desktop::PixelRect;
using engine::desktop::RgbaImage;

namespace {

// The floating damage and heal numbers stand at the hero's own position by design, for a moment:
// they are the only thing allowed over the hero's figure besides its own parts.
constexpr std::string_view kFloatingTexts = "GameplayCanvas/WorldTexts";

// True for `root` itself and for paths beneath it. The slash check keeps out siblings that merely
// share the prefix: with root "A/Hero", "A/Hero/Model" passes and "A/HeroClone" does not.
bool Under(std::string_view path, std::string_view root) {
    return path.starts_with(root) && (path.size() == root.size() || path[root.size()] == '/');
}

// One frame as the window showed it and the journal of what it drew.
struct Shown {
    // Both members are held by value, so a frame stays readable after the window has drawn further
    // ones.
    RgbaImage picture;
    DrawJournal journal;

    const DrawnThing& At(std::size_t index) const { return journal.Things()[index]; }
};

// Pixels of the picture inside `rect` near `colour`.
int InkInside(const RgbaImage& picture, const PixelRect& rect, engine::Color colour) {
    // Packs the colour as the picture stores it, red in the top byte and alpha forced to 255, so
    // the colour's own alpha plays no part. For example (1, 0.5, 0) becomes 0xff8000ff, since
    // 127.5 rounds to 128.
    const std::uint32_t wanted = (static_cast<std::uint32_t>(std::lround(colour.r * 255.0f)) << 24) |
                                 (static_cast<std::uint32_t>(std::lround(colour.g * 255.0f)) << 16) |
                                 (static_cast<std::uint32_t>(std::lround(colour.b * 255.0f)) << 8) | 0xffu;
    int ink = 0;
    // The rectangle is cut to the picture, with right and bottom exclusive, so one that lies
    // wholly outside counts 0 instead of reading past the pixels.
    for (int y = std::max(0, static_cast<int>(rect.top));
         y < std::min(picture.height, static_cast<int>(rect.bottom)); ++y) {
        for (int x = std::max(0, static_cast<int>(rect.left));
             x < std::min(picture.width, static_cast<int>(rect.right)); ++x) {
            // Near accepts shades within a tolerance of 40, so this counts pixels close to the
            // colour, not exact matches.
            ink += desktop_test::Near(picture.At(x, y), wanted, 40) ? 1 : 0;
        }
    }
    return ink;
}

// The thing named `name` (the last part of its path) is drawn, nothing outside its own parts
// (`own`, its path when empty) and `allowed` is drawn over it, and the picture shows its colour
// over a share of what it painted.
::testing::AssertionResult Uncovered(const Shown& frame, std::string_view name, float share,
                                     std::string_view allowed = {}, std::optional<std::string> own = {}) {
    const std::vector<std::size_t> found = frame.journal.Find(name);
    // A missing name has to fail here, because the loop below would otherwise pass with nothing to
    // check.
    if (found.empty()) {
        return ::testing::AssertionFailure() << name << " is not drawn";
    }
    // When several things carry the name, each one must pass; the first that does not decides the
    // message.
    for (const std::size_t index : found) {
        const DrawnThing& thing = frame.At(index);
        // By default only the thing's own path counts as its parts. The hero checks pass the
        // hero's root instead, so what hangs elsewhere under the hero may be drawn over the model
        // or the bar.
        const std::string ownParts = own.value_or(thing.path);
        for (const std::size_t over : frame.journal.DrawnOver(index, ownParts)) {
            const DrawnThing& cover = frame.At(over);
            // The empty case is tested first so that without an allowed root every cover is a
            // failure.
            if (allowed.empty() || !Under(cover.path, allowed)) {
                return ::testing::AssertionFailure() << thing.path << " '" << thing.text << "' is covered by "
                                                     << cover.path << " '" << cover.text << "'";
            }
        }
        // The journal tells the drawing order, and this asks the pixels as well. A 100 by 20
        // rectangle is 2000 pixels, so a share of 0.03 asks for about 60 in the thing's colour.
        // Letters fill little of their rectangle, which is why captions are held to a small share
        // and the solid health bar to 0.5.
        const float area = thing.rect.Width() * thing.rect.Height();
        const int ink = InkInside(frame.picture, thing.rect, thing.color);
        if (static_cast<float>(ink) < share * area) {
            return ::testing::AssertionFailure() << thing.path << " '" << thing.text << "' shows " << ink
                                                 << " pixels of its colour over " << area;
        }
    }
    return ::testing::AssertionSuccess();
}

// Every label and text of the frame lies inside its box in the journal; in the picture, the frame
// just outside each protected text's box holds none of its colour.
::testing::AssertionResult AllInTheirBoxes(const Shown& frame, std::span<const std::string_view> texts) {
    for (const DrawnThing& thing : frame.journal.Things()) {
        // Things recorded without a box have nothing to leave, and pass.
        if (thing.box && !thing.box->Contains(thing.rect)) {
            return ::testing::AssertionFailure() << thing.path << " '" << thing.text << "' leaves its box";
        }
    }
    for (const std::string_view name : texts) {
        // A name that was not drawn is passed over silently here; Uncovered is the check that
        // reports it, so the tests call both on the same names.
        for (const std::size_t index : frame.journal.Find(name)) {
            const DrawnThing& thing = frame.At(index);
            if (!thing.box) {
                continue;
            }
            const PixelRect& box = *thing.box;
            // Four strips, 3 pixels wide, surround the box without overlapping: the top and bottom
            // ones take the corners, the side ones run between them. A box from (10, 20) to (50,
            // 40) gets a top strip from (7, 17) to (53, 20) and a left one from (7, 20) to (10,
            // 40).
            const PixelRect rim[] = {{box.left - 3, box.top - 3, box.right + 3, box.top},
                                     {box.left - 3, box.bottom, box.right + 3, box.bottom + 3},
                                     {box.left - 3, box.top, box.left, box.bottom},
                                     {box.right, box.top, box.right + 3, box.bottom}};
            for (const PixelRect& strip : rim) {
                // A single pixel is enough to fail, and it need not come from the text: anything
                // of a similar colour touching the box from outside counts too.
                if (InkInside(frame.picture, strip, thing.color) > 0) {
                    return ::testing::AssertionFailure()
                           << thing.path << " '" << thing.text << "' has ink just outside its box";
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Each test boots a run, sets up one scene through the game's own managers and events, lets some
// frames pass, then takes one Shown with Look and asks everything of that same frame. Without a
// display the tests are skipped.
class RunLegibility : public ::testing::Test {
protected:
    void SetUp() override {
        windowed_.emplace(desktop_test::ReturningPlayer(folder_.Path() / "player"));
        if (!windowed_->Open()) {
            GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
        }
        // The journal is switched on before the game boots, so it is recording by the time Look
        // copies it.
        windowed_->FrontEnd().Journal().SetEnabled(true);
    }
    void TearDown() override {
        // TearDown runs after a skip or a failed assertion as well, so it first makes sure that
        // there is a window and a game. The scene is cleared while the world still exists, and two
        // frames run before the window and world are destroyed.
        if (windowed_ && windowed_->Open() && GameManager::I() != nullptr) {
            GameManager::I()->ClearScene(true, false, false);
            windowed_->Frames(2);
        }
        windowed_.reset();
    }

    engine::World& World() { return windowed_->World(); }
    void Boot(desktop_test::Waves waves) { assets_ = desktop_test::BootIntoARun(*windowed_, waves); }

    // Enemies of the kinds in a ring round the hero, close enough to walk onto it at once.
    void Place(const std::vector<EnemyType>& kinds, float radius) {
        // The library is read afresh from the assets on each call. The assertion inside the loop
        // only leaves this function, which is why callers wrap Place in ASSERT_NO_FATAL_FAILURE.
        const EnemyTemplateLibrary library = EnemyTemplateLibrary::Load(World().Assets());
        EnemyChannels channels;
        // Placed enemies get a death channel of their own, apart from the one in assets_. The
        // world text and boss bar channels are the game's, so what the enemies raise there goes
        // out on the channels the run uses.
        channels.enemyDied = std::make_shared<EventEnemyDied>();
        channels.eventWorldText = assets_->eventWorldText;
        channels.bossBarEvent = assets_->bossBarEvent;
        const engine::Vector3 hero = GameManager::I()->Hero()->GetTransform().Position();
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const EnemyTemplate* const found = library.Find(kinds[i]);
            ASSERT_NE(found, nullptr);
            // Even spacing starting to the hero's right: 6 kinds stand 60 degrees apart, and a
            // single one gets angle 0, at (hero.x + radius, hero.y). An empty list never reaches
            // the division.
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(kinds.size());
            const engine::Vector3 at{hero.x + radius * std::cos(angle), hero.y + radius * std::sin(angle),
                                     0.0f};
            engine::GameObject& object = World().Instantiate(EnemyPrefabFactory::Make(*found, channels), at,
                                                             engine::Quaternion::Identity());
            EnemyController& enemy = *object.GetComponent<EnemyController>();
            // The enemy is given its information and initialised before the event goes out,
            // because the event hands listeners this very enemy.
            enemy.AttachedEnemyDamageable()->SetInformation(nullptr, false);
            enemy.InitializeEnemy(nullptr);
            PubSubService::Publish(EnemySpawnedEvent(enemy));
        }
    }

    // The next frame, kept as a screenshot under `name`.
    Shown Look(const char* name) {
        // One more frame is drawn first, so the picture and the journal describe the same one. A
        // failed write is reported without stopping the test, as the checks need only the copies
        // in memory.
        windowed_->Frame();
        Shown frame{windowed_->Picture(), windowed_->FrontEnd().Journal()};
        std::string error;
        EXPECT_TRUE(
            engine::desktop::WritePng(desktop_test::ShotFolder(folder_.Path()) / name, frame.picture, error))
            << error;
        return frame;
    }
    // The hero's root in the journal's paths: whatever is under it is the hero's own.
    static std::string HeroPath(const Shown& frame) {
        const std::vector<std::size_t> found = frame.journal.Find("Hero/Model");
        if (found.empty()) {
            // Only a placeholder for a frame without the model; Uncovered then fails on
            // "Hero/Model" itself.
            return "Hero";
        }
        const std::string& model = frame.At(found.front()).path;
        // Cuts the last part off the model's path: "World/Hero/Model" gives "World/Hero". The
        // result serves as `own` in Uncovered.
        return model.substr(0, model.size() - std::string_view("/Model").size());
    }
    // The condition is asked before each frame and once more after the last, so a state already
    // reached costs no frame and one reached in the final frame still counts. At most `frames`
    // frames are drawn.
    bool AdvanceUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) {
                return true;
            }
            windowed_->Frame();
        }
        return condition();
    }
    // Asks the world, not the journal: the object exists and is active together with its parents.
    // Whether it can be seen is left to Uncovered.
    bool Shows(const char* name) {
        const engine::GameObject* const object = World().Find(name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Reads the label in the world as it stands now, so unlike the journal it does not need the
    // text to be drawn. A label that is not found gives an empty string.
    std::string TextOf(const char* name) {
        const engine::Text* const label = engine::FindUi<engine::Text>(World(), name, true);
        return label != nullptr ? label->GetText() : std::string();
    }

    // Declared before windowed_ and so destroyed after it: the world keeps its data in this
    // folder, which has to outlast it.
    save_test::TempFolder folder_{"vexium-legibility"};
    const engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<desktop_test::WindowedWorld> windowed_;
    std::shared_ptr<const GameAssets> assets_;
};

// The counters and the pause button's caption of a run without waves.
constexpr std::array<std::string_view, 4> kTopBand = {"KillsText", "CoinsText", "WaveCaption",
                                                      "PauseButtonCaption"};

// Unchecked leaves out the health bar alone; the hero's model and the top band are held to the
// same rules either way.
enum class HealthBar { Checked, Unchecked };

// The hero (and its health bar, when checked) shows clear of everything but the floating texts, and
// each counter of the top band shows and lies inside its box.
void ExpectHeroAndTopBandClear(const Shown& frame, const std::string& hero, HealthBar bar) {
    // Passing the hero's root as its own parts means that the journal does not object to the
    // hero's gun, bars or powers over the model. Against those only the pixel share speaks: a
    // quarter of the model's rectangle must still show its colour.
    EXPECT_TRUE(Uncovered(frame, "Hero/Model", 0.25f, kFloatingTexts, hero));
    if (bar == HealthBar::Checked) {
        EXPECT_TRUE(Uncovered(frame, "HpBar/Fill/Picture", 0.5f, kFloatingTexts, hero));
    }
    for (const std::string_view counter : kTopBand) {
        // The counters get no allowance, so even a floating text drawn over one of them fails.
        EXPECT_TRUE(Uncovered(frame, counter, 0.03f)) << counter;
    }
    EXPECT_TRUE(AllInTheirBoxes(frame, kTopBand));
}

TEST_F(RunLegibility, ACrowdOnTheHeroCoversNeitherTheHeroNorItsBarsNorAnyCounter) {
    Boot(desktop_test::Waves::Off);
    // Plain ones, and a mini-boss whose figure sorts above the plain ones.
    std::vector<EnemyType> crowd(12, EnemyType::Bluo);
    // Together with the mini-boss this makes 17 enemies, about 21 degrees apart on the ring.
    crowd.insert(crowd.end(), 4, EnemyType::Greno);
    crowd.push_back(EnemyType::MiniBossVasiliy);
    ASSERT_NO_FATAL_FAILURE(Place(crowd, 0.9f));
    // Gives the crowd time to close in from the ring, so that the frame shows it on the hero and
    // not around it.
    windowed_->Frames(45);
    const Shown frame = Look("legible-crowd.png");
    ExpectHeroAndTopBandClear(frame, HeroPath(frame), HealthBar::Checked);
}

TEST_F(RunLegibility, ABossOnTheHeroShowsItsNameAndBarWithoutCoveringTheHero) {
    Boot(desktop_test::Waves::Off);
    // One enemy alone is placed at angle 0, so the boss starts 0.6 to the hero's right.
    ASSERT_NO_FATAL_FAILURE(Place({EnemyType::BossVasiliy}, 0.6f));
    windowed_->Frames(30);
    const Shown frame = Look("legible-boss.png");
    const std::string hero = HeroPath(frame);
    EXPECT_TRUE(Uncovered(frame, "Hero/Model", 0.25f, kFloatingTexts, hero));
    EXPECT_TRUE(Uncovered(frame, "HpBar/Fill/Picture", 0.5f, kFloatingTexts, hero));
    for (const std::string_view counter : kTopBand) {
        EXPECT_TRUE(Uncovered(frame, counter, 0.03f)) << counter;
    }
    // The boss's name on its figure and "BOSS" on the bar's badge.
    const auto labelled = [&frame](std::string_view text) {
        // Counting, instead of merely finding, also catches a label drawn twice. Only figure
        // labels count, so the same word in an ordinary text is ignored.
        return std::count_if(frame.journal.Things().begin(), frame.journal.Things().end(),
                             [text](const DrawnThing& thing) {
                                 return thing.kind == DrawnKind::FigureLabel && thing.text == text;
                             });
    };
    EXPECT_EQ(labelled("VASILIY"), 1);
    EXPECT_EQ(labelled("BOSS"), 1);
    EXPECT_TRUE(AllInTheirBoxes(frame, kTopBand));
}

TEST_F(RunLegibility, ThePauseMenuCoversARunningWaveAndItsBannerWhole) {
    // The one test here that needs the spawning left on, as the banner it waits for comes with the
    // wave.
    Boot(desktop_test::Waves::On);
    // The first wave's banner is up, its enemies on their way.
    ASSERT_TRUE(AdvanceUntil([this] { return Shows("SimpleText"); }, 600));
    ASSERT_TRUE(engine::ClickButton(World(), "PauseButton"));
    // A few frames pass between the click and the screenshot, so that the menu is up and drawn
    // when the frame is taken.
    windowed_->Frames(5);
    const Shown frame = Look("legible-pause.png");
    const std::vector<std::size_t> panel = frame.journal.Find("PausePanel");
    ASSERT_EQ(panel.size(), 1u);
    // Two checks make the cover whole: an opaque panel hides what was drawn before it, and the
    // next one finds anything drawn after it that is not part of the panel.
    EXPECT_GE(frame.At(panel[0]).color.a, 0.999f) << "nothing under the panel shows through it";
    EXPECT_TRUE(frame.journal.DrawnOver(panel[0], frame.At(panel[0]).path).empty());
    constexpr auto texts =
        std::to_array<std::string_view>({"PauseTitle", "ContinueGameButtonCaption", "SfxButtonCaption",
                                         "MusicButtonCaption", "VibrationButtonCaption"});
    for (const std::string_view text : texts) {
        EXPECT_TRUE(Uncovered(frame, text, 0.03f)) << text;
    }
    EXPECT_TRUE(AllInTheirBoxes(frame, texts));
}

TEST_F(RunLegibility, TheOfflineToastStandsClearOfTheReviveCountdownAndItsButtons) {
    Boot(desktop_test::Waves::Off);
    // The death is announced directly, with no enemy needed in the empty run; the offer is then
    // awaited for up to 600 frames.
    GameManager::HeroDied("enemy");
    ASSERT_TRUE(AdvanceUntil([this] { return Shows("ReviveOffer"); }, 600));
    // BootIntoARun has set the network to offline, which is what makes this click lead to the
    // toast.
    ASSERT_TRUE(engine::ClickButton(World(), "ReviveByAdButton"));
    windowed_->Frames(5);
    ASSERT_TRUE(Shows("Toast")) << "offline, the ad button only shows the toast";
    const Shown frame = Look("legible-revive.png");
    constexpr auto texts = std::to_array<std::string_view>(
        {"CountDownText", "ReviveTitle", "ReviveByAdButtonCaption", "NoReviveButtonCaption", "Toast"});
    // The toast is in the list with the texts it must not touch, so an overlap fails in either
    // drawing order: whichever of the two is drawn first is reported as covered.
    for (const std::string_view text : texts) {
        EXPECT_TRUE(Uncovered(frame, text, 0.03f)) << text;
    }
    const std::vector<std::size_t> toast = frame.journal.Find("ToastBox");
    ASSERT_EQ(toast.size(), 1u) << "the toast stands on a backdrop";
    // The toast's own text lies under the backdrop's path or the check fails: nothing else may be
    // drawn over the box.
    EXPECT_TRUE(frame.journal.DrawnOver(toast[0], frame.At(toast[0]).path).empty());
    EXPECT_TRUE(AllInTheirBoxes(frame, texts));
}

TEST_F(RunLegibility, TheVictoryPlaqueLabelsEveryTileCountsUnderItsTilesAndMatchesTheHud) {
    Boot(desktop_test::Waves::Off);
    // The loot goes out before the win, so that it is already collected when the plaque is built.
    // Three kinds are given because each is expected to have its own tile.
    PubSubService::Publish(AddLootRewardEvent(LootRewardType::Gold, 120.0f));
    PubSubService::Publish(AddLootRewardEvent(LootRewardType::Shards, 4.0f));
    PubSubService::Publish(AddLootRewardEvent(LootRewardType::Experience, 12.0f));
    for (int i = 0; i < 5; ++i) {
        // Raised on the game's own channel, the five deaths reach the kill count without any enemy
        // in the run.
        assets_->enemyDied->RaiseEvent(nullptr, {}, 1.0f, {}, {}, {}, false);
    }
    GameManager::PlayerWon();
    ASSERT_TRUE(AdvanceUntil([this] { return Shows("ButtonContainer"); }, 900));
    windowed_->Frames(3);
    const Shown frame = Look("legible-plaque.png");
    // If the HUD reads 5, the plaque has to read 5/5. Missing labels cannot pass by accident: two
    // empty texts would compare "" with "/".
    EXPECT_EQ(TextOf("ScoreOutOffText"), TextOf("KillsText") + "/" + TextOf("KillsText"))
        << "the HUD behind the plaque counts the kills the plaque shows";
    constexpr auto texts = std::to_array<std::string_view>(
        {"HeaderText", "ScoreOutOffText", "TimeText", "DoubleCoinsButtonCaption", "ContinueButtonCaption"});
    for (const std::string_view text : texts) {
        EXPECT_TRUE(Uncovered(frame, text, 0.03f)) << text;
    }
    // Every tile carries its code, and its count stands under it.
    const std::vector<std::size_t> tiles = frame.journal.Find("RewardImage");
    const std::vector<std::size_t> counts = frame.journal.Find("RewardAmount");
    ASSERT_GE(tiles.size(), 3u) << "coins, experience and shards";
    for (const std::size_t tile : tiles) {
        const DrawnThing& image = frame.At(tile);
        // A tile's picture and its code are separate entries with the same path, so both turn up
        // in `tiles`. Only the picture starts a check; its label is looked up from there.
        if (image.kind != DrawnKind::Image) {
            continue;
        }
        // Dropping the last part gives the icon that holds both picture and count:
        // "Row/Icon/RewardImage" becomes "Row/Icon", and the count is then sought beneath it.
        const std::string icon = image.path.substr(0, image.path.size() - std::string("/RewardImage").size());
        const auto labelled = std::any_of(tiles.begin(), tiles.end(), [&](std::size_t i) {
            return frame.At(i).kind == DrawnKind::FigureLabel && frame.At(i).path == image.path;
        });
        EXPECT_TRUE(labelled) << icon << " has no code on its tile";
        const auto count = std::find_if(counts.begin(), counts.end(),
                                        [&](std::size_t i) { return Under(frame.At(i).path, icon); });
        // Has to stop the test here, since the lines below dereference the iterator.
        ASSERT_NE(count, counts.end()) << icon << " has no count";
        // Screen y grows downwards, so the count's top edge must be at or below the picture's
        // bottom edge; touching is allowed.
        EXPECT_GE(frame.At(*count).rect.top, image.rect.bottom) << icon << "'s count overlaps its tile";
        EXPECT_TRUE(Uncovered(frame, frame.At(*count).path, 0.03f));
    }
    EXPECT_TRUE(AllInTheirBoxes(frame, texts));
}

// A run power under the hero, set up at level 1 and active, as the spawning leaves it.
void Power(engine::World& world, const engine::Prefab& prefab) {
    // Made as a child of the hero, so the power moves with it and its drawings fall under the
    // hero's root, which the hero checks treat as the hero's own.
    engine::GameObject& object = world.Instantiate(prefab, &GameManager::I()->Hero()->GetTransform());
    IAugment* const power = object.GetComponent<AugmentSpawnProvider>()->AttachedAugment();
    // The order matters: the augment is initialised first, then given its level, and only then
    // activated with that level in place.
    power->InitializeAugment();
    power->UpdateAugment(1, false);
    power->ActivateAugment();
}

TEST_F(RunLegibility, TheHerosOwnPowersShowRoundItWithoutCoveringItOrACounter) {
    Boot(desktop_test::Waves::Off);
    // A wider ring than the crowd's, six enemies 60 degrees apart, leaves room round the hero for
    // its powers to show.
    ASSERT_NO_FATAL_FAILURE(Place(std::vector<EnemyType>(6, EnemyType::Bluo), 2.2f));
    engine::World& world = World();
    // A shield at once, a sure taser, the second gun and the fist.
    Power(world, ShieldAugmentTemplate(std::make_shared<const ShieldAugmentConfigSo>(
                     10.0f, 0.2f, std::vector<ShieldConfigUnit>{{0.99f, 0.05f}})));
    Power(world,
          ReloadTaserAugmentTemplate(std::make_shared<const ReloadTaserAugmentConfigSo>(
              ReloadTaserAugmentConfigSo::Values{}, std::vector<ReloadTaserConfigUnit>{{1.0f, 0.2f}})));
    Power(world, DoubleWeaponAugmentTemplate(
                     std::make_shared<const DoubleWeaponConfigSo>(std::vector<float>{0.5f})));
    Power(world, KnucklesAugmentTemplate(std::make_shared<const KnucklesAugmentConfigSo>(
                     0.1f, 5.0f, std::vector<KnucklesConfigUnit>{{0.5f, 0}})));
    windowed_->Frames(20);
    // The events are published late and only two frames follow, so the screenshot catches the
    // taser's signal and the fist right after their triggers.
    PubSubService::Publish(CharacterFromEmptyReloadEvent(0));
    // The event needs a real enemy to refer to, so it is skipped when none is left.
    if (Damageable* const enemy = World().FindObjectOfType<EnemyDamageable>()) {
        PubSubService::Publish(HeroGotEnemyMeleeDamageEvent(*enemy));
    }
    windowed_->Frames(2);
    const Shown frame = Look("run-hero-powers.png");
    // The powers must be seen first; otherwise the check that nothing is covered would pass on a
    // scene where they never appeared.
    EXPECT_FALSE(frame.journal.Find("ShieldBubble").empty());
    EXPECT_FALSE(frame.journal.Find("ReloadTaserSignal").empty());
    EXPECT_FALSE(frame.journal.Find("KnucklesFist").empty());
    ExpectHeroAndTopBandClear(frame, HeroPath(frame), HealthBar::Checked);
}

TEST_F(RunLegibility, TheFatalitiesShowWithoutCoveringTheHeroOrACounter) {
    Boot(desktop_test::Waves::Off);
    ASSERT_NO_FATAL_FAILURE(Place(std::vector<EnemyType>(8, EnemyType::Bluo), 2.6f));
    engine::World& world = World();
    Power(world, DestructionFatalityTemplate(std::make_shared<const DestructionFatalityConfigSo>(
                     DestructionFatalityConfigSo::Load(world.Assets()))));
    Power(world, RampageFatalityTemplate(std::make_shared<const RampageFatalityConfigSo>(
                     RampageFatalityConfigSo::Load(world.Assets()))));
    Power(world, ResistanceFatalityTemplate(std::make_shared<const ResistanceFatalityConfigSo>(
                     ResistanceFatalityConfigSo::Load(world.Assets()))));
    RuinationFatalityConfigSo::Values quick;
    // Three values are set for this scene, and the rest keep the struct's defaults. The other
    // three fatalities take theirs from the game's assets.
    quick.lasersAmount = 6;
    quick.fromPlayerRadius = 4.0f;
    quick.activationCooldown = 0.5f;
    engine::GameObject& ruination =
        world.Instantiate(RuinationFatalityTemplate(std::make_shared<const RuinationFatalityConfigSo>(quick)),
                          &GameManager::I()->Hero()->GetTransform());
    // Set up by hand instead of through Power: no level is applied, and the pointer is kept
    // because the lasers are fired explicitly further down.
    IAugment* const lasers = ruination.GetComponent<AugmentSpawnProvider>()->AttachedAugment();
    lasers->InitializeAugment();
    lasers->ActivateAugment();
    windowed_->Frames(40);
    PubSubService::Publish(CharacterFromEmptyReloadEvent(0));
    // Used only after 40 frames of being active, with the cooldown set to 0.5 above.
    lasers->UseAugment({});
    // The frame Look takes is the 29th after the lasers are used, and the beam, clone, aura and
    // zone must all be drawn in it. Changing either wait can lose one of them.
    windowed_->Frames(28);
    const Shown frame = Look("run-fatalities.png");
    EXPECT_FALSE(frame.journal.Find("HeroCloneModel").empty());
    EXPECT_FALSE(frame.journal.Find("RampageAura").empty());
    EXPECT_FALSE(frame.journal.Find("ResistanceZone").empty());
    EXPECT_FALSE(frame.journal.Find("RuinationLaserBeam").empty());
    ExpectHeroAndTopBandClear(frame, HeroPath(frame), HealthBar::Unchecked);
}

} // namespace
