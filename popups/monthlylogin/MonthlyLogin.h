#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <vector>

namespace vexium {

class MonthlyLoginDayItem;

// The monthly login calendar: one card per day of the month, today's claimable, earlier open days
// claimable for a rewarded ad, later ones locked; above them the streak and the three milestones (7
// consecutive claimed days, 14 and 21 claimed days). Every grant goes through the reward popup. The
// component sits above the popup's own object, which Show and Hide turn on and off.
class MonthlyLogin : public SingletonComponent<MonthlyLogin> {
public:
    // How the cards stand in the calendar (canvas units).
    static constexpr int CardColumns = 7;
    static constexpr float CardWidth = 128.0f;
    static constexpr float CardHeight = 150.0f;
    static constexpr float CardGap = 10.0f;

    // Streak pictures: [0] while a milestone is claimable, [1] otherwise.
    static constexpr std::array<const char*, 2> StreakSprites = {"MonthlyStreakReady", "MonthlyStreak"};

    struct Milestone {
        engine::Ref<engine::Text> text;
        engine::Ref<engine::GameObject> glow;
        engine::Ref<engine::GameObject> claimed;
        engine::Ref<engine::GameObject> notClaimed;
        engine::Ref<engine::Button> button;
    };

    struct SceneObjects {
        engine::Ref<engine::GameObject> popup;
        engine::Ref<engine::Text> streakText;
        engine::Ref<engine::Text> streakTextDescription;
        engine::Ref<engine::GameObject> streakAnimation;
        engine::Ref<engine::Image> streakImage;
        Milestone cumulative1;
        Milestone cumulative2;
        Milestone consecutive;
        // The parent of the day cards, and the card: an object with a MonthlyLoginDayItem.
        engine::Ref<engine::GameObject> content;
        engine::Prefab taskContainer;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    // Opens the calendar (click cue, the analytics' display event, a refresh).
    void Show();
    // The close button.
    void Hide();

    // The operations of the cards and the ad, on the calendar in use; nothing without one.
    static void UpdateUI();
    // Claims today's card and grants its reward.
    static void ClaimDay(int dayIndex);
    // Remembers the late card and asks for the rewarded ad; the claim waits for its reward.
    static void SetDayLate(int dayIndex);
    // The rewarded ad's answer: claims the remembered late card and grants its reward.
    static void SetDayLateCallback();

    // The milestone buttons.
    void ClaimConsecutive();
    void ClaimCumulativeOne();
    void ClaimCumulativeTwo();

    // The cards shown, for tests.
    std::vector<const MonthlyLoginDayItem*> Cards() const;
    int LateDayIndex() const { return lateDayIndex_; }

protected:
    MonthlyLogin& GetCurrentInstance() override { return *this; }

private:
    void Refresh();
    void GiveRewardToUserByDayIndex(int dayIndex);
    engine::ObjectPool<MonthlyLoginDayItem>& Pool();

    SceneObjects scene_;
    std::optional<engine::ObjectPool<MonthlyLoginDayItem>> pool_;
    std::vector<engine::Ref<MonthlyLoginDayItem>> taskContainerItemControllers_;
    int lateDayIndex_ = 0;
};

} // namespace vexium
