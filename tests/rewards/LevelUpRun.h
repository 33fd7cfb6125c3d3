/*
 * Supplies the config tables and the fixture that boots the game, records its augment and fatality
 * events and gives short access to its live objects. The table helpers must agree on one
 * numbering: SynergyMap counts the augments in list order, while SynergyOf subtracts Ricochet's
 * value, so they match as long as the list starts at Ricochet and follows the enum without gaps. A
 * derived SetUp calls the base first and then starts the run itself, which leaves room to set its
 * tables in between.
 */
#pragma once

// A booted game with a run under way, for the tests of the run augment levels, the level-up pick
// and its panels: the game's own scene, with recipe tables and stat cards the tests choose.

#include "core/events/ListenerToken.h"
#include "core/events/PubSubService.h"
#include "core/screens/ScreenBlocker.h"
#include "core/services/ServicesContainer.h"
#include "engine/platform/Log.h"
#include "flow/RunTestSupport.h"
#include "flow/playback/TimeController.h"
#include "flow/run/GameplayStatsController.h"
#include "powers/model/AugmentsToSynergiesContainerSo.h"
#include "powers/model/FatalitiesAttachedAugmentsConfigSo.h"
#include "rewards/AddActiveAugmentEvent.h"
#include "rewards/AddActiveFatalityEvent.h"
#include "rewards/AugmentButtons.h"
#include "rewards/AugmentCounterForCraft.h"
#include "rewards/CraftFatalityPanel.h"
#include "rewards/CraftFatalityService.h"
#include "rewards/InGameShopScreen.h"
#include "rewards/InGameShopView.h"
#include "rewards/LevelUpController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace levelup_test {

using vexium::AugmentType;

// Each augment paired with its synergy.
inline std::shared_ptr<const vexium::AugmentsToSynergiesContainerSo> SynergyMap() {
    using Container = vexium::AugmentsToSynergiesContainerSo;
    // The two tables are filled in one loop and mirror each other, so a lookup from augment to
    // synergy and back gives the same augment.
    std::vector<Container::AugmentsTable::KeyValuePair> augments;
    std::vector<Container::SynergiesTable::KeyValuePair> synergies;
    int synergy = 0;
    for (const AugmentType augment : vexium::AugmentCounterForCraft::AllCorrectAugmentTypes()) {
        augments.emplace_back(augment, static_cast<vexium::SynergyType>(synergy));
        synergies.emplace_back(static_cast<vexium::SynergyType>(synergy), augment);
        ++synergy;
    }
    return std::make_shared<const Container>(Container::AugmentsTable(std::move(augments)),
                                             Container::SynergiesTable(std::move(synergies)));
}

// The synergy of an augment in that map.
inline vexium::SynergyType SynergyOf(AugmentType augment) {
    // Ricochet gives 0 and the augment one above it in the enum gives 1.
    return static_cast<vexium::SynergyType>(static_cast<int>(augment) -
                                            static_cast<int>(AugmentType::Ricochet));
}

// Recipes in unlocking order, each of the given augments.
inline std::shared_ptr<const vexium::FatalitiesAttachedAugmentsConfigSo>
Recipes(const std::vector<std::vector<AugmentType>>& recipes) {
    using Table = vexium::FatalitiesAttachedAugmentsConfigSo::RecipesTable;
    std::vector<Table::KeyValuePair> stored;
    int type = 0;
    for (const std::vector<AugmentType>& augments : recipes) {
        std::vector<vexium::SynergyType> synergies;
        for (const AugmentType augment : augments) {
            synergies.push_back(SynergyOf(augment));
        }
        // The position in the list becomes the fatality type, so the first recipe is type 0. The
        // same value serves as the table key and inside the card config, which keeps the two in
        // step.
        const auto fatality = static_cast<vexium::FatalityType>(type++);
        stored.emplace_back(fatality, std::make_shared<const vexium::FatalityCardsConfigSo>(
                                          fatality, std::move(synergies), ""));
    }
    return std::make_shared<const vexium::FatalitiesAttachedAugmentsConfigSo>(Table(std::move(stored)));
}

// Any error the game logs during a test fails that test, even when its own checks pass.
class LevelUpRun : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace(folder_.Path());
        ASSERT_TRUE(session_->Booted());
        // Both listeners share one token and write into this fixture's lists, so a test can
        // compare the events raised so far in the order they came.
        vexium::PubSubService::RegisterListener<vexium::AddActiveAugmentEvent>(
            token_,
            [this](const vexium::AddActiveAugmentEvent& e) { activated.push_back(e.AugmentTypeToAdd()); });
        vexium::PubSubService::RegisterListener<vexium::AddActiveFatalityEvent>(
            token_,
            [this](const vexium::AddActiveFatalityEvent& e) { fatalities.push_back(e.AddedFatality()); });
    }
    void TearDown() override {
        // Covers what was logged from the boot up to this point; the shutdown in the reset below
        // comes after the check.
        for (const engine::LogLine& line : log_.Lines()) {
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        }
        session_.reset();
    }

    void StartRun() {
        session_->StartRun();
        // Lets the run's first frames pass, so the waits in the tests count from a run already
        // going.
        session_->Advance(0.1);
    }
    void Advance(double seconds) { session_->Advance(seconds); }
    engine::World& World() { return session_->World(); }

    // Like the accessors below, looks its object up on every call instead of keeping a reference,
    // so it follows the game when objects are replaced.
    vexium::AugmentCounterForCraft& Counter() {
        return *vexium::ServicesContainer::GetService<vexium::AugmentCounterForCraft>();
    }
    vexium::CraftFatalityService& Craft() {
        return *vexium::ServicesContainer::GetService<vexium::CraftFatalityService>();
    }
    vexium::ScreenBlocker& Blocker() {
        return *vexium::ServicesContainer::GetService<vexium::ScreenBlocker>();
    }
    // Passing true takes in inactive objects, which is needed for the view while it is still
    // hidden. At least one T must exist, as the first result is used without a check.
    template <class T> T& Find() { return *World().FindObjectsOfType<T>(true).front(); }
    vexium::InGameShopView& View() { return Find<vexium::InGameShopView>(); }
    vexium::InGameShopScreen& Screen() { return Find<vexium::InGameShopScreen>(); }
    vexium::AugmentButtons& Buttons() { return Find<vexium::AugmentButtons>(); }
    vexium::LevelUpController& Bar() { return Find<vexium::LevelUpController>(); }
    vexium::GameplayStatsController& Stats() {
        return *session_->Manager().GetComponent<vexium::GameplayStatsController>();
    }
    float TimeScale() { return World().Time().TimeScale(); }

    // Raises the augment to the run level.
    void RaiseTo(AugmentType augment, int level) {
        // Goes up one level at a time through the same call that checks the recipes, so a fatality
        // can be completed on the way. Nothing happens if the level is already reached; a level
        // the counter cannot reach would keep the loop going.
        while (Counter().GetAugmentLevel(augment) < level) {
            Counter().IncrementAugmentAndCheckFatality(augment);
        }
    }
    // The shown offers, button by button.
    std::vector<AugmentType> Offers() {
        // Searches without the inactive objects, so hidden buttons add no offers. The tests
        // compare positions, so the world must list the buttons in their order on screen.
        std::vector<AugmentType> offers;
        for (vexium::AugmentButton* const button : World().FindObjectsOfType<vexium::AugmentButton>()) {
            offers.push_back(button->OfferedAugmentType());
        }
        return offers;
    }

    // Members are destroyed in reverse order, so the folder outlives the session that keeps its
    // files there, and the log capture is in place before the session boots.
    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    // Optional so that SetUp can create the session and TearDown can end it while the token and
    // the lists its listeners write to still exist.
    std::optional<run_test::RunSession> session_;
    vexium::ListenerToken token_;
    std::vector<AugmentType> activated;
    std::vector<vexium::FatalityType> fatalities;
};

} // namespace levelup_test
