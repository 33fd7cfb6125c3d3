// The settings popup in the window, opened with the mouse from the home page, and the user
// agreement it leads to; each kept as a screenshot with every text inside its box and uncovered.

#include "MenuWindow.h"

#include "menus/settings/RateUs.h"

#include <gtest/gtest.h>

using namespace vexium;
using engine::desktop::DrawJournal;

namespace {

class SettingsPopUpsWindow : public desktop_test::MenuWindowTest {};

TEST_F(SettingsPopUpsWindow, TheSettingsAndTheAgreementShowLegibly) {
    ASSERT_TRUE(BootToTheMenu());
    const DrawJournal& home = Look("settings-button.png");
    EXPECT_TRUE(ClearAndInside(home, "SettingsButtonCaption"));

    ASSERT_TRUE(ClickWithMouse("SettingsButton"));
    const DrawJournal& settings = Look("settings.png");
    EXPECT_TRUE(TextsLegible(settings, "SettingsPopUp", 11));
    EXPECT_EQ(TextOf(settings, "PlayerID"), "Player ID: ");

    ASSERT_TRUE(ClickWithMouse("AgreementButton"));
    const DrawJournal& agreement = Look("agreement.png");
    EXPECT_TRUE(TextsLegible(agreement, "AgreementPopUp", 3));
    EXPECT_TRUE(agreement.Find("AgreementCloseButton").empty()) << "no way round the first answer";
    ASSERT_TRUE(ClickWithMouse("AgreementAcceptButton"));

    ASSERT_TRUE(ClickWithMouse("SettingsCloseButton"));
    RateUs::I()->Show(2);
    const DrawJournal& rateUs = Look("rate-us.png");
    EXPECT_TRUE(TextsLegible(rateUs, "RateUsPopUp", 4));
}

} // namespace
