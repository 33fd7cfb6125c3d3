#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace vexium {

// One day's card of the monthly login calendar. A claimed day shows its mark; an open day shows its
// reward and is today's (claimable), late (claimable for a rewarded ad) or still locked.
class MonthlyLoginDayItem : public engine::Component {
public:
    struct SceneObjects {
        engine::Ref<engine::GameObject> glow;
        engine::Ref<engine::Text> dayText;
        engine::Ref<engine::GameObject> lateObject;
        engine::Ref<engine::GameObject> claimedObject;
        engine::Ref<engine::Image> bgImage;
        engine::Ref<engine::Text> rewardAmountText;
        engine::Ref<engine::Image> rewardImage;
        engine::Ref<engine::Button> button;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    // Backgrounds: [0] locked or claimed, [1] late, [2] today.
    static constexpr std::array<const char*, 3> StreakSprites = {"MonthlyDayLocked", "MonthlyDayLate",
                                                                 "MonthlyDayToday"};
    // The reward pictures by the day's place in the 7-day cycle.
    static constexpr std::array<const char*, 7> RewardSprites = {"Coins",   "Energy", "Gems", "Coins",
                                                                 "Vexiums", "Coins",  "Gems"};

    // Sets the card up for day dayIndex + 1 from the calendar and today's UTC date.
    void Activate(int dayIndex);
    // The card's button: a late day asks for the ad, today's is claimed.
    void Claim();

    bool IsItemLate() const { return isItemLate_; }
    int DayItemIndex() const { return dayItemIndex_; }

private:
    SceneObjects scene_;
    bool isItemLate_ = false;
    int dayItemIndex_ = 0;
};

} // namespace vexium
