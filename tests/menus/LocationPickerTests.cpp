// The location picker and the chapters' stories in the composed menu: the islands' states with
// three chapters open, the home panel after a choice, the rating prompts on closing, and the story
// shown after a run against the same story replayed from the picker.

#include "core/SaveTestSupport.h"
#include "data/locations/LocationsDataService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/RunTestSupport.h"
#include "menus/locations/LocationNarrative.h"
#include "menus/locations/LocationPicker.h"
#include "menus/locations/LocationPickerIsland.h"
#include "menus/settings/RateUs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace vexium;

namespace {

// Boots a complete offline session on its own temporary folder for each test, so saved progress
// and preferences do not leak between tests. The helpers look objects up in that session's world
// by type or name.
class LocationPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed boot assertion here is fatal, and the test body is then not run on a half-built
        // session.
        session_.emplace(folder_.Path(), save_test::kOffline);
        ASSERT_TRUE(session_->Booted());
    }
    void TearDown() override { session_.reset(); }

    engine::World& World() { return session_->World(); }
    LocationsDataService& Locations() { return session_->Locations(); }
    // The search includes inactive objects, so the picker is found while it is closed. The result
    // is dereferenced directly, so the composed menu must contain one.
    LocationPicker& Picker() { return *World().FindObjectOfType<LocationPicker>(true); }
    LocationNarrative& Stories() { return *World().FindObjectOfType<LocationNarrative>(true); }
    // Runs the session on by 0.05 seconds after the click so its effects are in place before the
    // caller checks them. The result tells whether the button could be clicked.
    bool Click(const char* name) {
        const bool clicked = engine::ClickButton(World(), name);
        session_->Advance(0.05);
        return clicked;
    }
    bool Shown(const char* name) { return session_->Session().Shown(name); }
    // A missing label gives "(none)", so a comparison fails with a readable value instead of
    // dereferencing null.
    std::string TextOf(const char* name) {
        const engine::Text* const label = engine::FindUi<engine::Text>(World(), name, true);
        return label != nullptr ? label->GetText() : "(none)";
    }
    // Opens chapters up to `count`, each win activating the next.
    void OpenChapters(int count) {
        // Does nothing if enough chapters are open already. Otherwise it relies on each win
        // raising the open count.
        while (Locations().CountOpenLocations() < count) {
            Locations().SubmitLocationWin();
        }
    }

    // Declared before the session so that it is destroyed after it; the session works on files in
    // this folder.
    save_test::TempFolder folder_{"vexium-location-picker"};
    std::optional<run_test::RunSession> session_;
};

TEST_F(LocationPickerTest, WithThreeChaptersOpenTheIslandsShowWhatCanBeChosenAndWhatOpensTheRest) {
    OpenChapters(3);
    ASSERT_TRUE(Click("LocationButton"));
    ASSERT_TRUE(Shown("LocationPicker"));
    // Indices start at 0 and chapter names at 1: with three open, the active location is index 2,
    // shown as "3.".
    EXPECT_EQ(TextOf("PickerLocationName"), "3. Nuked Ground");
    EXPECT_TRUE(Shown("SelectedText"));
    EXPECT_FALSE(Shown("SelectButton"));

    // Island 2 is open but not yet won, so it can be chosen and has no story to replay. A locked
    // island at index n names chapter n, the one just before it: index 3 asks for chapter 3.
    const struct {
        int island;
        bool choosable;
        bool story;
        const char* locked;
    } cases[] = {
        {0, true, true, nullptr},
        {1, true, true, nullptr},
        {2, true, false, nullptr},
        {3, false, false, "Clear chapter 3 to unlock"},
        {8, false, false, "Clear chapter 8 to unlock"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.island);
        Picker().HandleLocationSelected(c.island);
        EXPECT_EQ(TextOf("PickerLocationName"), Locations().GetLocationName(c.island));
        EXPECT_EQ(Shown("SelectContainer"), c.choosable);
        EXPECT_EQ(Shown("NarrativeButton"), c.story);
        EXPECT_EQ(Shown("LockedText"), c.locked != nullptr);
        if (c.locked != nullptr) {
            EXPECT_EQ(TextOf("LockedText"), c.locked);
        }
    }
    // Index 9 is the island past the last chapter. It shows the coming-soon text and no unlock
    // hint, since no chapter opens it.
    Picker().HandleLocationSelected(9);
    EXPECT_EQ(TextOf("PickerLocationName"), LocationPicker::kComingSoon);
    EXPECT_FALSE(Shown("LockedText"));

    const auto islands = World().FindObjectsOfType<LocationPickerIsland>();
    ASSERT_EQ(islands.size(), 10u);
    // Indexing the result relies on the search returning the islands in chapter order, so
    // islands[3] is the first locked one and islands[2] the last open one.
    const engine::Transform& fourth = islands[3]->GetGameObject().GetTransform();
    EXPECT_EQ(fourth.Find("IslandImage")->GetGameObject().GetComponent<engine::Image>()->GetColor(),
              LocationPickerIsland::kLockedTint);
    EXPECT_TRUE(fourth.Find("IslandLock")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(islands[2]->GetGameObject().GetTransform().Find("IslandLock")->GetGameObject().ActiveSelf());
}

TEST_F(LocationPickerTest, ChoosingAChapterRedrawsTheHomePanelAtOnce) {
    OpenChapters(3);
    ASSERT_TRUE(Click("LocationButton"));
    // Selecting an island only previews it; the active location changes when SelectButton is
    // clicked.
    Picker().HandleLocationSelected(1);
    ASSERT_TRUE(Click("SelectButton"));
    EXPECT_FALSE(Shown("LocationPicker"));
    EXPECT_EQ(Locations().GetActiveLocation(), 1);
    EXPECT_EQ(TextOf("LocationNameText"), "2. Laboratory Yard");
    EXPECT_EQ(TextOf("LocationStreakText"), std::to_string(Locations().LocationsData()[1].BestScore));
    // The sprite name counts from 1, so location index 1 uses "LocationIsland2".
    EXPECT_EQ(engine::FindUi<engine::Image>(World(), "LocationImage", true)->SpriteId(), "LocationIsland2");
}

TEST_F(LocationPickerTest, ClosingThePickerAsksForARatingOnlyWhereTheSeriesGoesOn) {
    OpenChapters(3);
    // An answer2 of 0 stands for no stored answer. Closing the prompt at location 2 silences it
    // there but lets it return at location 3, while having rated ends the series. The first
    // location does not ask.
    const struct {
        int active;
        int answer2;
        bool asked;
    } cases[] = {{1, 0, true},
                 {1, RateUs::kClosed, false},
                 {2, RateUs::kClosed, true},
                 {2, RateUs::kRated, false},
                 {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.active << " " << c.answer2);
        // Cleared on every pass, so an answer left by an earlier case cannot decide this one.
        World().Prefs().DeleteKey("RateUsLocation3");
        if (c.answer2 == 0) {
            World().Prefs().DeleteKey("RateUsLocation2");
        } else {
            World().Prefs().SetInt("RateUsLocation2", c.answer2);
        }
        Locations().SubmitActiveLocation(c.active);
        Picker().Show();
        ASSERT_TRUE(Click("PickerCloseButton"));
        EXPECT_EQ(Shown("RateUsPopUp"), c.asked);
        if (c.asked) {
            // The prompt is closed before the next case, or it would still be shown when that case
            // checks for it.
            ASSERT_TRUE(Click("RateUsCloseButton"));
        }
    }
}

TEST_F(LocationPickerTest, TheAfterRunStoryGoesOnOnceAndAReplayGoesOnToNothing) {
    int goneOn = 0;
    Stories().DisplayNarrative(1, true, [&goneOn] { ++goneOn; });
    EXPECT_TRUE(Shown("LocationStory2"));
    // The continuation waits for the story to be closed; showing it must not run the chain.
    EXPECT_EQ(goneOn, 0);
    ASSERT_TRUE(Click("StoryCloseButton"));
    EXPECT_FALSE(Shown("LocationStory2"));
    EXPECT_EQ(goneOn, 1);

    // Three open chapters mean chapter 2 has been won, which is what makes its NarrativeButton
    // available.
    OpenChapters(3);
    ASSERT_TRUE(Click("LocationButton"));
    Picker().HandleLocationSelected(1);
    ASSERT_TRUE(Click("NarrativeButton"));
    EXPECT_TRUE(Shown("LocationStory2"));
    ASSERT_TRUE(Click("StoryCloseButton"));
    // The count stays at 1, so the callback from the first showing must not survive into the
    // replay.
    EXPECT_EQ(goneOn, 1) << "the replay ran the after-run chain again";

    // A won run on the last location, or a location without a story: the chain goes on at once.
    Stories().DisplayNarrative(8, false, [&goneOn] { ++goneOn; });
    Stories().DisplayNarrative(9, true, [&goneOn] { ++goneOn; });
    // Neither call has a story to show, so both callbacks run inside the calls without a click: 1
    // + 2 = 3.
    EXPECT_EQ(goneOn, 3);
    EXPECT_FALSE(Stories().IsShown());
}

} // namespace
