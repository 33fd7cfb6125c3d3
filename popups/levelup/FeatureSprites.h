#pragma once

#include <string>

namespace vexium {

// The pictures of the features an account level unlocks (sprite ids of the looks table), shared by
// the level-up popup and its unlock notice.
struct FeatureSprites {
    std::string evolve = "MenuEvolveIcon";
    std::string store = "MenuStoreIcon";
    std::string weaponry = "MenuWeaponryIcon";
    std::string dailyTasks = "MenuDailyTasksIcon";
    std::string monthlyLogin = "MenuMonthlyLoginIcon";
    std::string shotgun = "WeaponShotgun";
    std::string rifle = "WeaponRifle";
    std::string sniper = "WeaponSniper";
};

} // namespace vexium
