// The menu toast: one message at a time, the newest winning, on real time.

#include "menus/MenuGlobalText.h"

#include "core/SaveTestSupport.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace vexium;

namespace {

TEST(MenuToast, ANewMessageRestartsTheShowAndTheFadeAndItPlaysWhileTheGameStandsStill) {
    const save_test::TempFolder folder;
    save_test::Session session(folder.Path(), save_test::kOffline);
    engine::World& world = session.World();
    engine::GameObject& holder = world.CreateGameObject("MenuGlobalText");
    engine::GameObject& toast = world.CreateGameObject("Toast", &holder.GetTransform());
    engine::Text& label = toast.AddComponent<engine::Text>();
    engine::Image& backdrop = toast.AddComponent<engine::Image>();
    backdrop.SetColor({0.0f, 0.0f, 0.0f, 0.8f});
    toast.SetActive(false);
    MenuGlobalText& text = holder.AddComponent<MenuGlobalText>();
    text.SetToast(toast, label, &backdrop);
    // A time scale of zero stops scaled time, so the fade and hide seen below can come from real
    // time alone.
    world.Time().SetTimeScale(0.0f);

    text.ShowErrorText("No internet connection!<br>Please try again later.");
    world.StepSeconds(0.5);
    text.ShowErrorText("Player ID copied to clipboard!");
    EXPECT_EQ(label.GetText(), "Player ID copied to clipboard!");
    EXPECT_TRUE(toast.ActiveSelf());
    EXPECT_FLOAT_EQ(label.Alpha(), 1.0f);

    // This ends 1.45 s after the first message but 0.95 s after the second. Full alpha here shows
    // that the second call restarted the count, as the first message's own second ran out at 1.0
    // s.
    world.StepSeconds(0.95); // the second message's full second is not over
    EXPECT_FLOAT_EQ(label.Alpha(), 1.0f);
    world.StepSeconds(0.3); // fading
    EXPECT_GT(label.Alpha(), 0.0f);
    EXPECT_LT(label.Alpha(), 1.0f);
    // The fade scales the backdrop's own alpha of 0.8, so a label at 0.5 goes with a backdrop at
    // 0.4.
    EXPECT_NEAR(backdrop.GetColor().a, 0.8f * label.Alpha(), 1e-4f);
    // 1.55 s after the second message the fade is over.
    world.StepSeconds(0.3);
    EXPECT_FALSE(toast.ActiveSelf());
}

} // namespace
