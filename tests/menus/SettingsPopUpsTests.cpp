// The menu's settings popup, the user agreement, the rate-us prompt and the version block, in the
// composed menu: the switches' stored values (vibration's inverted), the player id's copy, the
// agreement's first showing, the rate-us answers and the version compare.

#include "core/SaveTestSupport.h"
#include "data/hub/DataController.h"
#include "engine/device/Device.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/RunTestSupport.h"
#include "menus/settings/AgreementPopUpControl.h"
#include "menus/settings/MenuSettingsController.h"
#include "menus/settings/PublisherLinks.h"
#include "menus/settings/RateUs.h"
#include "menus/settings/VersionUpdate.h"
#include "online/FirebaseAuthFlow.h"
#include "online/platform/RemoteSettingsProvider.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace vexium;

namespace {

// Boots the whole game into its menu and works the settings, agreement, rating and version popups
// by button name, then reads back the stored preferences, the sprites and what the device
// recorded. SetUp starts a session offline, and a test that needs a network boots a second one in
// its middle. Click presses and then lets time pass, so a test can check the outcome on its next
// line. The comparison of version numbers is tested apart, without a session.
class SettingsPopUps : public ::testing::Test {
protected:
    // The running session is destroyed before the next one is built, so two are not alive
    // together. The counter gives each boot its own subfolder, "0", then "1", so a second boot in
    // one test does not start from the saves of the first.
    void Boot(engine::NetworkReachability network) {
        session_.reset();
        session_.emplace(folder_.Path() / std::to_string(boots_++), network);
        ASSERT_TRUE(session_->Booted());
    }
    void SetUp() override { Boot(save_test::kOffline); }
    void TearDown() override { session_.reset(); }

    engine::World& World() { return session_->World(); }
    engine::Device& Device() { return World().System<engine::Device>(); }
    // The result is taken before time moves on, so it tells whether the button took the press and
    // not what the press led to.
    bool Click(const char* name) {
        const bool clicked = engine::ClickButton(World(), name);
        session_->Advance(0.05);
        return clicked;
    }
    bool Shown(const char* name) { return session_->Session().Shown(name); }
    // A missing label reads as "(none)", which fails the comparison with a readable message
    // instead of a null access.
    std::string TextOf(const char* name) {
        const engine::Text* const label = engine::FindUi<engine::Text>(World(), name, true);
        return label != nullptr ? label->GetText() : "(none)";
    }
    // The lookup is dereferenced unchecked, so the name must belong to an object of that type in
    // the composed menu.
    template <class T> T& Ui(const char* name) { return *engine::FindUi<T>(World(), name, true); }
    // Where a switch's knob stands and which background it shows.
    std::pair<float, std::string> SwitchOf(const std::string& name) {
        // One switch is made of two objects: for "Sound" the position comes from SoundKnob and the
        // background from SoundSwitch. Pairing them lets one comparison catch a knob and a
        // background that disagree.
        return {Ui<engine::RectTransform>((name + "Knob").c_str()).AnchoredPosition().x,
                Ui<engine::Image>((name + "Switch").c_str()).SpriteId()};
    }

    // Declared before the session, so the folder outlives it when the members are destroyed in
    // reverse order.
    save_test::TempFolder folder_{"vexium-settings"};
    int boots_ = 0;
    std::optional<run_test::RunSession> session_;
};

TEST_F(SettingsPopUps, TheSwitchesStoreTheirFlagsAndVibrationIsOnWhileItsFlagIsFalse) {
    const std::pair<float, std::string> on{MenuSettingsController::kKnobOffset, "SettingsSwitchOn"};
    const std::pair<float, std::string> off{-MenuSettingsController::kKnobOffset, "SettingsSwitchOff"};
    ASSERT_TRUE(Click("SettingsButton"));
    ASSERT_TRUE(Shown("SettingsPopUp"));
    EXPECT_EQ(TextOf("VersionNumber"), "Version: " + Device().ApplicationVersion());
    // A new player: sound, music and the joystick on, vibration off (its flag stored as 1).
    EXPECT_EQ(SwitchOf("Sound"), on);
    EXPECT_EQ(SwitchOf("Music"), on);
    EXPECT_EQ(SwitchOf("Joystick"), on);
    EXPECT_EQ(SwitchOf("Vibration"), off);
    // Opening the settings with vibration off must stay silent, the counterpart of the last check
    // in this test.
    EXPECT_TRUE(Device().VibrationHistory().empty());

    const struct {
        const char* name;
        const char* key;
        int stored;
    } cases[] = {{"Sound", "sfxStatus", 0},
                 {"Music", "musicStatus", 0},
                 {"Joystick", "joystickStatus", 0},
                 {"Vibration", "vibrationStatus", 0}};
    // Each switch is pressed once from its starting side. All four end at a stored 0, which turns
    // the first three off but vibration on, hence the exception for its expected position.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Click((std::string(c.name) + "Switch").c_str()));
        // The default of -1 keeps a key that was not written apart from a stored 0.
        EXPECT_EQ(World().Prefs().GetInt(c.key, -1), c.stored);
        EXPECT_EQ(SwitchOf(c.name), std::string(c.name) == "Vibration" ? on : off);
    }
    EXPECT_EQ(Ui<engine::Image>("SoundIcon").SpriteId(), "SoundOff");
    EXPECT_EQ(Ui<engine::Image>("VibrationIcon").SpriteId(), "VibrationOn");
    const DataController& hub = *DataController::I();
    EXPECT_FALSE(hub.SfxStatus());
    EXPECT_FALSE(hub.MusicStatus());
    EXPECT_FALSE(hub.VibrationStatus());
    // The whole history is compared, so the three switches pressed before vibration's must not
    // have vibrated, and its own press must do so once.
    EXPECT_EQ(Device().VibrationHistory(),
              std::vector<int>{MenuSettingsController::kVibrationCheckMilliseconds})
        << "switching vibration on lets the player feel it";

    ASSERT_TRUE(Click("SettingsCloseButton"));
    EXPECT_FALSE(Shown("SettingsPopUp"));
    // Drops the pulse caused by the switch, so that what is found next comes from opening the
    // popup.
    Device().ClearVibrationHistory();
    ASSERT_TRUE(Click("SettingsButton"));
    EXPECT_EQ(Device().VibrationHistory(),
              std::vector<int>{MenuSettingsController::kVibrationCheckMilliseconds})
        << "opening the settings with vibration on vibrates once";
}

TEST_F(SettingsPopUps, ThePlayerIdIsCopiedOnlyWhenThereIsOne) {
    ASSERT_TRUE(Click("SettingsButton"));
    ASSERT_FALSE(FirebaseAuthFlow::FirebaseUserId().has_value());
    EXPECT_EQ(TextOf("PlayerID"), "Player ID: ");
    // A known text on the clipboard shows that the button leaves it alone when there is no id,
    // rather than writing an empty one.
    Device().SetClipboardText("before");
    ASSERT_TRUE(Click("CopyPlayerIdButton"));
    EXPECT_EQ(Device().ClipboardText(), "before");
    EXPECT_FALSE(Shown("ToastBox")) << "nothing was copied, so nothing is said";

    // The accessors go through the session on each call, so World and Device mean the new session
    // from here on.
    Boot(save_test::kOnline);
    ASSERT_TRUE(Click("SettingsButton"));
    const std::optional<std::string> id = FirebaseAuthFlow::FirebaseUserId();
    ASSERT_TRUE(id.has_value() && !id->empty());
    EXPECT_EQ(TextOf("PlayerID"), "Player ID: " + *id);
    ASSERT_TRUE(Click("CopyPlayerIdButton"));
    EXPECT_EQ(Device().ClipboardText(), *id);
    EXPECT_TRUE(Shown("ToastBox"));
    EXPECT_EQ(TextOf("Toast"), MenuSettingsController::kPlayerIdCopiedText);

    ASSERT_TRUE(Click("PrivacyButton"));
    ASSERT_FALSE(Device().OpenedUrls().empty());
    // The expected address is loaded from the game's assets, so changing it there needs no change
    // here.
    EXPECT_EQ(Device().OpenedUrls().back(), PublisherLinks::Load(World().Assets()).privacyUrl);
}

TEST_F(SettingsPopUps, TheAgreementsFirstShowingHasNoCloseButton) {
    ASSERT_TRUE(Click("SettingsButton"));
    ASSERT_TRUE(Click("AgreementButton"));
    ASSERT_TRUE(Shown("AgreementPopUp"));
    EXPECT_FALSE(Shown("AgreementCloseButton"));
    // The showing itself stores the flag, before the player accepts. That is why the next opening
    // already has a close button.
    EXPECT_EQ(World().Prefs().GetInt(std::string(AgreementPopUpControl::kFirstGameEnterKey), 0), 1);
    ASSERT_TRUE(Click("AgreementAcceptButton"));
    EXPECT_FALSE(Shown("AgreementPopUp"));
    ASSERT_TRUE(Click("AgreementButton"));
    EXPECT_TRUE(Shown("AgreementCloseButton"));
    ASSERT_TRUE(Click("AgreementCloseButton"));
    EXPECT_FALSE(Shown("AgreementPopUp"));
}

TEST_F(SettingsPopUps, RateUsKeepsEachPromptsAnswer) {
    RateUs& rateUs = *RateUs::I();
    // The number passed to Show ends up in the preference key, so answers at 2 and 3 are kept side
    // by side, and 5, which was not shown, has no key.
    rateUs.Show(2);
    ASSERT_TRUE(Shown("RateUsPopUp"));
    ASSERT_TRUE(Click("RateUsCloseButton"));
    EXPECT_FALSE(Shown("RateUsPopUp"));
    rateUs.Show(3);
    ASSERT_TRUE(Click("RateUsButton"));
    EXPECT_EQ(World().Prefs().GetInt("RateUsLocation2", 0), RateUs::kClosed);
    EXPECT_EQ(World().Prefs().GetInt("RateUsLocation3", 0), RateUs::kRated);
    EXPECT_FALSE(World().Prefs().HasKey("RateUsLocation5"));
    ASSERT_FALSE(Device().OpenedUrls().empty());
    EXPECT_EQ(Device().OpenedUrls().back(), PublisherLinks::Load(World().Assets()).storeUrl);
}

TEST(VersionUpdateCompare, ComparesDottedVersionsPartByPart) {
    const struct {
        const char* installed;
        const char* minimum;
        std::optional<bool> older;
    } cases[] = {
        {"1.2.0", "1.2", false},      {"1.2", "1.2.0", true},        {"1.2", "1.3", true},
        {"2.0", "1.9.9", false},      {"1.10", "1.9", false},        {"1.2.3.4", "1.2.3.5", true},
        {"1.2.3", "1.2.3", false},    {"1", "1.0", std::nullopt},    {"1.2.3.4.5", "1.0", std::nullopt},
        {"1.a", "1.0", std::nullopt}, {"1..2", "1.0", std::nullopt}, {"1.-2", "1.0", std::nullopt},
        {"1.2", "", std::nullopt},
    };
    // An empty optional means the pair cannot be compared, as with one part, five parts, or an
    // empty, lettered or negative part. Parts compare as numbers, so 1.10 is newer than 1.9. A
    // missing part ranks below a zero: 1.2 is older than 1.2.0, but not the other way round.
    for (const auto& c : cases) {
        EXPECT_EQ(VersionUpdate::IsOlder(c.installed, c.minimum), c.older)
            << c.installed << " / " << c.minimum;
    }
}

TEST_F(SettingsPopUps, AnOlderVersionIsBlockedAndAnUnreadableOneLeavesThePopupAsItIs) {
    VersionUpdate& update = *World().FindObjectOfType<VersionUpdate>();
    const std::string installed = Device().ApplicationVersion();
    EXPECT_EQ(RemoteSettingsProvider::MinSupportedVersionNumber(), installed);
    update.CheckVersion();
    EXPECT_FALSE(Shown("VersionUpdatePopUp")) << "offline the minimum is the installed version";
    // Lowers the reported version while the minimum stays where it was, so the installed one is
    // now the older.
    Device().SetApplicationVersion("0.0.1");
    update.CheckVersion();
    EXPECT_TRUE(Shown("VersionUpdatePopUp"));
    {
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        Device().SetApplicationVersion("not a version");
        update.CheckVersion();
        EXPECT_TRUE(log.Contains(VersionUpdate::kCheckFailedText));
    }
    // The popup was open from the 0.0.1 check, and the failed check leaves it open.
    EXPECT_TRUE(Shown("VersionUpdatePopUp"));
    ASSERT_TRUE(Click("QuitButton"));
    EXPECT_TRUE(Device().QuitRequested());
    // With a readable, recent enough version the same call hides the popup, so CheckVersion works
    // in both directions.
    Device().SetApplicationVersion(installed);
    update.CheckVersion();
    EXPECT_FALSE(Shown("VersionUpdatePopUp"));
}

} // namespace
