// The home page's location panel, the location picker opened from it with the mouse and a
// chapter's story in the window; each kept as a screenshot with every text inside its box and
// uncovered.

#include "MenuWindow.h"

#include "menus/locations/LocationNarrative.h"

#include <gtest/gtest.h>

using namespace vexium;
using engine::desktop::DrawJournal;

namespace {

class LocationPickerWindow : public desktop_test::MenuWindowTest {};

TEST_F(LocationPickerWindow, ThePanelThePickerAndAStoryShowLegibly) {
    ASSERT_TRUE(BootToTheMenu());
    const DrawJournal& home = Look("home-location.png");
    EXPECT_EQ(TextOf(home, "LocationNameText"), "1. Laboratory");
    EXPECT_TRUE(ClearAndInside(home, "LocationNameText"));
    EXPECT_TRUE(ClearAndInside(home, "LocationStreakText"));

    ASSERT_TRUE(ClickWithMouse("LocationButton"));
    const DrawJournal& picker = Look("location-picker.png");
    EXPECT_TRUE(TextsLegible(picker, "LocationPicker", 4));
    EXPECT_EQ(TextOf(picker, "PickerLocationName"), "1. Laboratory");
    ASSERT_TRUE(ClickWithMouse("PickerCloseButton"));

    World().FindObjectOfType<LocationNarrative>(true)->DisplayNarrative(0, true, nullptr);
    const DrawJournal& story = Look("location-story.png");
    EXPECT_TRUE(TextsLegible(story, "LocationStory1", 3));
}

} // namespace
