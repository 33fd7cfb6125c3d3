// The weaponry page in a window, driven by scripted presses: the page with its equipment panel
// while the slot picker asks for a slot, and the weapon card after an evolve, each kept as a
// screenshot; every text of them keeps inside its box and nothing else is drawn over it.

#include "GameWindow.h"
#include "RunInWindow.h"
#include "WindowedWorld.h"

#include "data/augments/AugmentsDataController.h"
#include "data/hub/DataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/desktop/DrawJournal.h"
#include "engine/desktop/PngFile.h"
#include "engine/ui/UiQueries.h"
#include "menus/weaponry/WeaponryMenuController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

using namespace vexium;
using engine::desktop::DrawJournal;
using engine::desktop::DrawnKind;
using engine::desktop::DrawnThing;

namespace {

class WeaponryWindow : public ::testing::Test {
protected:
    void SetUp() override {
        windowed_.emplace(desktop_test::ReturningPlayer(folder_.Path()));
        if (!windowed_->Open()) {
            GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
        }
        windowed_->FrontEnd().Journal().SetEnabled(true);
        engine::World& world = windowed_->World();
        world.Net().SetReachability(save_test::kOffline);
        world.Clock().SetFixed(startup_test::kLaunchTime);
        TutorialPhraseSave finished;
        finished.tutorialPhrase = 5;
        finished.tutorialSubPhrase = 1;
        SaveLoadService::SaveInformation(world, finished, TutorialPhraseService::TutorialPhraseSavePath);
        InstallGame(world);
        for (int frame = 0; frame < 900; ++frame) {
            windowed_->Frame();
            if (InitializeManager::I() != nullptr && !InitializeManager::I()->IsLoading()) {
                break;
            }
        }
        windowed_->Frames(10);
    }

    engine::World& World() { return windowed_->World(); }
    bool Press(std::string_view name) {
        const bool pressed = engine::ClickButton(World(), name);
        windowed_->Frames(3);
        return pressed;
    }

    const DrawJournal& Look(const char* name) {
        windowed_->Frame();
        std::string error;
        EXPECT_TRUE(engine::desktop::WritePng(desktop_test::ShotFolder(folder_.Path()) / name,
                                              windowed_->Picture(), error))
            << error;
        return windowed_->FrontEnd().Journal();
    }

    // Every text drawn under `under` keeps inside its box and has nothing drawn over it but its own
    // parts (a button's caption sits on its button); there are at least `least` of them.
    static ::testing::AssertionResult Legible(const DrawJournal& journal, std::string_view under, int least) {
        int texts = 0;
        for (std::size_t i = 0; i < journal.Things().size(); ++i) {
            const DrawnThing& thing = journal.Things()[i];
            if (thing.kind != DrawnKind::Text || thing.path.find(under) == std::string::npos ||
                thing.text.empty()) {
                continue;
            }
            ++texts;
            if (thing.box && !thing.box->Contains(thing.rect)) {
                return ::testing::AssertionFailure()
                       << thing.path << " '" << thing.text << "' leaves its box";
            }
            for (const std::size_t over : journal.DrawnOver(i, thing.path)) {
                const DrawnThing& cover = journal.Things()[over];
                return ::testing::AssertionFailure()
                       << thing.path << " '" << thing.text << "' is covered by " << cover.path;
            }
        }
        if (texts < least) {
            return ::testing::AssertionFailure()
                   << "only " << texts << " texts under " << under << " were drawn";
        }
        return ::testing::AssertionSuccess();
    }

    static std::optional<std::string> TextOf(const DrawJournal& journal, std::string_view name) {
        for (const std::size_t index : journal.Find(name)) {
            if (journal.Things()[index].kind == DrawnKind::Text) {
                return journal.Things()[index].text;
            }
        }
        return std::nullopt;
    }

    save_test::TempFolder folder_{"vexium-weaponry-window"};
    std::optional<desktop_test::WindowedWorld> windowed_;
};

TEST_F(WeaponryWindow, ThePickerEquipsAnAugmentAndTheCardEvolvesTheWeapon) {
    WeaponDataController& weapons = *WeaponDataController::I();
    AugmentsDataController& augments = *AugmentsDataController::I();
    weapons.WeaponEvolvedByLevel(weapons.GetEquippedWeapon().Type, 2, true); // level 3: two open slots
    const WeaponVariant weapon = weapons.GetEquippedWeapon();
    weapons.AddWeaponShard(weapon.Type, 2 * weapon.Level, true);
    DataController::I()->CoinsRewarded(5000, true);
    augments.AugmentEvolvedByLevel(AugmentType::Ricochet, 2, true);
    augments.AugmentEvolvedByLevel(AugmentType::Penetrate, 1, true);
    augments.AugmentEvolvedByLevel(AugmentType::DoubleWeapon, 3, true);
    weapons.EquipAugment(0, AugmentType::Ricochet);
    weapons.EquipAugment(1, AugmentType::Penetrate);

    ASSERT_TRUE(Press("WeaponryButton"));
    ASSERT_NE(WeaponryMenuController::I(), nullptr);
    WeaponryMenuController::I()->ShowAugmentInfo(augments.GetAugmentByType(AugmentType::DoubleWeapon));
    windowed_->Frames(2);
    const DrawJournal& augmentCard = Look("augment-card.png");
    EXPECT_EQ(TextOf(augmentCard, "AugmentCardStat1Current"), "20%");
    EXPECT_TRUE(Legible(augmentCard, "AugmentCard", 10));
    ASSERT_TRUE(Press("AugmentCardEquip"));
    const DrawJournal& picking = Look("weaponry.png");
    ASSERT_TRUE(TextOf(picking, "AugmentsPickerHint").has_value());
    EXPECT_EQ(TextOf(picking, "AugmentSlot2Locked"), "Lvl 6");
    EXPECT_TRUE(Legible(picking, "WeaponrySlots", 6));
    EXPECT_TRUE(Legible(picking, "AugmentsPicker", 1));

    ASSERT_TRUE(Press("AugmentSlot1"));
    EXPECT_EQ(weapons.GetEquippedAugments()[1], AugmentType::DoubleWeapon);
    windowed_->Frames(90);
    const DrawJournal& page = Look("weaponry-equipped.png");
    EXPECT_EQ(TextOf(page, "AugmentSlot1Level"), "Lvl. 3");
    EXPECT_TRUE(Legible(page, "WeaponryPage", 10));

    ASSERT_TRUE(Press("WeaponryWeaponTier"));
    ASSERT_TRUE(Press("WeaponCardEvolve"));
    windowed_->Frames(30);
    EXPECT_EQ(weapons.GetEquippedWeapon().Level, weapon.Level + 1);
    const DrawJournal& card = Look("weapon-card.png");
    EXPECT_EQ(TextOf(card, "WeaponCardLevelText"), "Lvl. " + std::to_string(weapon.Level + 1));
    EXPECT_TRUE(Legible(card, "WeaponCard", 12));
}

} // namespace
