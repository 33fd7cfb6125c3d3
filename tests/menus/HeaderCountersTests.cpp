// The menu header's counters: counting on real time, the "+" pops, the energy timer and the level
// bar across a level boundary.

#include "menus/MenuPlayer.h"
#include "menus/header/CurrencyDisplays.h"
#include "menus/header/EnergyDisplay.h"
#include "menus/header/ExperienceDisplay.h"
#include "menus/header/SignalDisplays.h"

#include "core/ui/AnimCountDown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vexium;
using menu_test::MenuPlayer;

namespace {

// Builds the pop template: a prefab whose root carries an AnimCountDown, the component ShownPops
// later searches for under a display.
engine::Prefab Pop() {
    return engine::Prefab("Pop", [](engine::GameObject& root) { root.AddComponent<AnimCountDown>(); });
}

// A counter of type T on an object of its own, with its text, pop template and text animator.
template <class T> struct Counter {
    // Shared with the display through SetChannel, so a test changes the shown value by raising
    // this channel. Raising it does not touch the wallet, which tests fill separately through the
    // hub.
    std::shared_ptr<IntEventChannelSO> channel = std::make_shared<IntEventChannelSO>();
    engine::Text* text = nullptr;
    engine::Animator* animator = nullptr;
    T* display = nullptr;

    Counter(engine::World& world, float duration) {
        engine::GameObject& object = world.CreateGameObject("Counter");
        // The object stays inactive while it is wired and is switched on last. Enabling is when a
        // display takes its starting value, as the coins test shows by reading "100" with no frame
        // run, so the channel, text and duration must be in place by then.
        object.SetActive(false);
        engine::GameObject& label = world.CreateGameObject("Text", &object.GetTransform());
        text = &label.AddComponent<engine::Text>();
        animator = &label.AddComponent<engine::Animator>();
        display = &object.AddComponent<T>();
        display->SetChannel(channel);
        display->SetText(text);
        display->SetAnim(Pop(), {});
        display->SetDuration(duration);
        display->SetTextAnimator(animator);
        object.SetActive(true);
    }

    int ShownPops() const {
        int shown = 0;
        // The false argument leaves out inactive children, so a pop that has finished and been
        // handed back no longer counts. The template keyword is needed because display has the
        // dependent type T*.
        for (const AnimCountDown* pop : display->template GetComponentsInChildren<AnimCountDown>(false)) {
            shown += pop != nullptr;
        }
        return shown;
    }
};

// What the counter's text said after each frame until the count ended, or `frames` frames.
template <class T> std::vector<int> CountFrames(MenuPlayer& player, Counter<T>& counter, int frames) {
    std::vector<int> shown;
    // IsCounting is checked before the frame runs, so the frame that ends the count is still
    // recorded and back() holds the final value. If no count is running the result is empty, which
    // is why callers assert on that before using front() or back().
    for (int i = 0; i < frames && counter.display->IsCounting(); ++i) {
        player.Frames(1);
        shown.push_back(std::stoi(counter.text->GetText()));
    }
    return shown;
}

TEST(HeaderCounters, ARiseCountsOnRealTimeWhileTheGameStandsStillAndPopsOnce) {
    MenuPlayer player;
    // The wallet is filled before the display exists, so the counter starts at 100 without a count
    // or a pop.
    player.Hub().CoinsRewarded(100, true);
    Counter<CoinsDisplay> coins(player.World(), 0.5f);
    EXPECT_EQ(coins.text->GetText(), "100");
    // With a time scale of zero, scaled time stands still. The count below can finish only if it
    // advances on unscaled time.
    player.World().Time().SetTimeScale(0.0f);

    coins.channel->RaiseEvent(160);
    EXPECT_EQ(coins.ShownPops(), 1);
    EXPECT_TRUE(coins.animator->GetBool(HeaderDisplayBase::kRunningHash));
    // The direction parameter carries the signed size of the change, here 160 - 100 = 60, and is
    // set as soon as the channel is raised, before a frame has run.
    EXPECT_EQ(coins.animator->GetInteger(HeaderDisplayBase::kDirectionHash), 60);
    const std::vector<int> shown = CountFrames(player, coins, 120);

    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 160);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GT(shown.front(), 100);
    // About half a second of frames: neither at once nor dragging on.
    EXPECT_GE(shown.size(), 29u);
    EXPECT_LE(shown.size(), 32u);
    EXPECT_FALSE(coins.display->IsCounting());
    // Both animator parameters return to rest when the count ends, or the text would keep its
    // running animation.
    EXPECT_FALSE(coins.animator->GetBool(HeaderDisplayBase::kRunningHash));
    EXPECT_EQ(coins.animator->GetInteger(HeaderDisplayBase::kDirectionHash), 0);
}

TEST(HeaderCounters, ASecondRiseDuringACountGoesOnToTheNewTargetAndAFallDoesNotPop) {
    MenuPlayer player;
    player.Hub().CoinsRewarded(100, true);
    Counter<CoinsDisplay> coins(player.World(), 0.5f);

    coins.channel->RaiseEvent(160);
    // Ten frames are about a third of the half second, so the next raise arrives in the middle of
    // the count.
    player.Frames(10);
    const int midway = coins.display->CurrentValue();
    coins.channel->RaiseEvent(200);
    EXPECT_TRUE(coins.display->IsCounting());
    // The first pop is still on screen when the second rise comes, so both are shown together.
    EXPECT_EQ(coins.ShownPops(), 2);
    std::vector<int> shown = CountFrames(player, coins, 120);
    ASSERT_FALSE(shown.empty());
    // The count must go on from the value already on screen. A drop below midway would mean it had
    // jumped back to the old start.
    EXPECT_GE(shown.front(), midway);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.back(), 200);
    // The count carried on rather than starting its half second again.
    EXPECT_LT(shown.size(), 30u);

    player.Frames(70); // the pops hand themselves back after their second
    EXPECT_EQ(coins.ShownPops(), 0);
    // A fall from 200 to 120 still counts frame by frame, but it neither pops nor sets the running
    // flag.
    coins.channel->RaiseEvent(120);
    EXPECT_EQ(coins.ShownPops(), 0);
    EXPECT_FALSE(coins.animator->GetBool(HeaderDisplayBase::kRunningHash));
    shown = CountFrames(player, coins, 120);
    ASSERT_FALSE(shown.empty());
    // Sorted when read from the back means the values never rise from one frame to the next.
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
    EXPECT_EQ(shown.back(), 120);
}

TEST(HeaderCounters, PopsAreReusedAndChangesWhileDisabledAreDropped) {
    MenuPlayer player;
    Counter<CoinsDisplay> coins(player.World(), 0.1f);
    coins.channel->RaiseEvent(10);
    // Seventy frames outlast both the tenth-of-a-second count and the pop's one second, so the
    // first pop is free again before the next rise.
    player.Frames(70);
    coins.channel->RaiseEvent(20);
    player.Frames(70);
    // Here inactive pops are included. A total of one after two rises means the second rise took
    // the returned instance instead of creating another.
    EXPECT_EQ(coins.display->template GetComponentsInChildren<AnimCountDown>(true).size(), 1u);

    coins.display->GetGameObject().SetActive(false);
    // The display is disabled, so this 500 must be neither shown now nor replayed on enabling. The
    // wallet gets a different amount, 7, so the text reveals which source was used.
    coins.channel->RaiseEvent(500);
    player.Hub().CoinsRewarded(7, true);
    coins.display->GetGameObject().SetActive(true);
    EXPECT_EQ(coins.text->GetText(), "7"); // read again from the wallet
    EXPECT_FALSE(coins.display->IsCounting());
}

TEST(HeaderCounters, TheTasksPulseAlwaysPopsAndSignalCountersShowNoStoredValue) {
    MenuPlayer player;
    Counter<DailyWeeklyDisplay> tasks(player.World(), 0.5f);
    tasks.channel->RaiseEvent(-1);
    EXPECT_EQ(tasks.ShownPops(), 1);
    player.Frames(70);
    // The same -1 is raised again, so the value does not change, yet a pop is still expected. The
    // frames before it cleared the first pop, so the one counted is new.
    tasks.channel->RaiseEvent(-1);
    EXPECT_EQ(tasks.ShownPops(), 1);
    player.Frames(70);
    EXPECT_EQ(tasks.display->CurrentValue(), -1);

    Counter<ShardsDisplay> shards(player.World(), 0.5f);
    shards.channel->RaiseEvent(4);
    // Forty frames outlast the half-second count, so the value has settled at 4 before the display
    // is switched off.
    player.Frames(40);
    shards.display->GetGameObject().SetActive(false);
    shards.display->GetGameObject().SetActive(true);
    // Unlike the coins counter, this one has no stored amount to read on enabling, so the last
    // signalled value stays.
    EXPECT_EQ(shards.display->CurrentValue(), 4);
}

TEST(HeaderCounters, EnergyShowsItsTimerOnlyBelowTheTop) {
    struct Case {
        int energy;
        const char* text;
        bool timerShown;
    };
    // Each case builds a fresh player, so energy spent in one does not carry into the next.
    for (const Case c : {Case{20, "20/20", false}, Case{19, "19/20", true}, Case{0, "0/20", true}}) {
        MenuPlayer player;
        EnergyDataController& energy = player.Energy();
        // Spends down to the wanted amount: from 20, the case of 19 spends 1 and the full case
        // spends 0.
        energy.UseEnergy(energy.Progress().TotalEnergy - c.energy);
        auto timerChannel = std::make_shared<IntEventChannelSO>();
        auto silentChannel = std::make_shared<IntEventChannelSO>();
        // The controller and the display get the same two channels, so the controller's own
        // updates reach the display as they do in the menu.
        energy.SetOnUpdateEnergyTimerChannel(timerChannel);
        energy.SetOnUpdateEnergySilentChannel(silentChannel);

        engine::GameObject& object = player.World().CreateGameObject("Energy");
        object.SetActive(false);
        engine::Text& text = object.AddComponent<engine::Text>();
        engine::GameObject& timerObject = player.World().CreateGameObject("Timer", &object.GetTransform());
        engine::Text& timer = timerObject.AddComponent<engine::Text>();
        EnergyDisplay& display = object.AddComponent<EnergyDisplay>();
        display.SetText(&text);
        display.SetTimerChannels(timerChannel, silentChannel);
        display.SetTimer(timer, timerObject);
        object.SetActive(true);
        player.Frames(2);

        EXPECT_EQ(text.GetText(), c.text) << c.energy;
        EXPECT_EQ(timerObject.ActiveSelf(), c.timerShown) << c.energy;
        if (c.timerShown) {
            // The restore routine ticks each real second; the timer reads the time to the next point.
            player.World().Clock().SetFixed(energy.Progress().NextEnergyTime.AddSeconds(-(4 * 60 + 7)));
            // The clock is held 4 * 60 + 7 = 247 seconds before the next point, which reads
            // "04:07". The raised 0 is not what gets shown; the text comes from the clock and the
            // stored time.
            timerChannel->RaiseEvent(0);
            EXPECT_EQ(timer.GetText(), "04:07") << c.energy;
            // Half a second past the due time the remainder is -0.5 seconds, and the timer must
            // stop at zero rather than show a negative time.
            player.World().Clock().SetFixed(energy.Progress().NextEnergyTime.AddSeconds(0.5));
            timerChannel->RaiseEvent(0);
            EXPECT_EQ(timer.GetText(), "00:00") << c.energy;
        }
    }
}

TEST(HeaderCounters, ExperienceCountingPastALevelShowsTheNextLevelWithItsBarFromTheThreshold) {
    MenuPlayer player;
    const int level2 = PlayerExperienceService::GetTotalExperienceUntilLevel(2);
    const int level3 = PlayerExperienceService::GetTotalExperienceUntilLevel(3);
    Counter<ExperienceDisplay> experience(player.World(), 0.5f);
    engine::GameObject& barObject = player.World().CreateGameObject("Bar");
    engine::Image& bar = barObject.AddComponent<engine::Image>();
    experience.display->SetProgressImage(bar);
    // The bar was attached after the constructor had already enabled the display, so it is
    // switched off and on to draw the bar from its starting state.
    experience.display->GetGameObject().SetActive(false);
    experience.display->GetGameObject().SetActive(true);
    EXPECT_EQ(experience.text->GetText(), "1");
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.0f);

    // Past level 2 and a quarter of the way to level 3.
    const int target = level2 + (level3 - level2) / 4;
    // With thresholds of 100 and 300, for example, the target would be 100 + 200 / 4 = 150, a
    // quarter of the way along. The integer division can round down, hence the tolerance on the
    // final fill.
    experience.channel->RaiseEvent(target);
    std::vector<int> levels;
    std::vector<float> fills;
    while (experience.display->IsCounting()) {
        player.Frames(1);
        levels.push_back(experience.display->ShownLevel());
        fills.push_back(bar.FillAmount());
    }
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.back(), 2);
    EXPECT_EQ(experience.text->GetText(), "2");
    EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
    EXPECT_NEAR(fills.back(), 0.25f, 0.01f);
    // The bar filled towards level 2, then started again from the threshold.
    const auto firstOfLevel2 = std::find(levels.begin(), levels.end(), 2);
    ASSERT_NE(firstOfLevel2, levels.end());
    // Level 2 must not appear on the very first frame. This also keeps the index one before it,
    // used below, inside the vector.
    ASSERT_NE(firstOfLevel2, levels.begin());
    // The last frame of level 1 is more than half full and the next frame less than half, which
    // shows the bar restarting at the boundary.
    EXPECT_GT(fills[static_cast<std::size_t>(firstOfLevel2 - levels.begin()) - 1], 0.5f);
    EXPECT_LT(fills[static_cast<std::size_t>(firstOfLevel2 - levels.begin())], 0.5f);

    // A fall never takes the shown level back.
    experience.channel->RaiseEvent(0);
    // Sixty frames give a count down to 0 time to finish, and the text must still say level 2
    // afterwards.
    player.Frames(60);
    EXPECT_EQ(experience.text->GetText(), "2");
}

} // namespace
