#pragma once

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "flow/GameAssets.h"

namespace engine {
class Transform;
class World;
} // namespace engine

namespace vexium {

class ChapterChest;
class LevelUp;
class MonthlyLogin;

// The menu's popups that its pages and its popup sequence open.
struct MenuPopups {
    engine::Ref<ChapterChest> chapterChest;
    engine::Ref<LevelUp> levelUp;
    engine::Ref<MonthlyLogin> monthlyLogin;
};

// Builds the chapter chest, the account level-up popup with its unlock notice and the monthly login
// calendar on a canvas of their own above the menu's pages and bottom bar and below the reward popup,
// every one hidden until it is opened; the calendar takes the answers of its rewarded ad.
MenuPopups BuildMenuPopups(engine::World& world, const GameAssets& assets, engine::Transform& parent);

// The three popups' own builders, under the popups' canvas; the chest and the level-up show their
// rewards with `rewardIcon`.
engine::Ref<ChapterChest> BuildChapterChestPopup(engine::World& world, engine::Transform& canvas,
                                                 const engine::Prefab& rewardIcon);
engine::Ref<LevelUp> BuildLevelUpPopup(engine::World& world, const GameAssets& assets,
                                       engine::Transform& canvas, const engine::Prefab& rewardIcon);
engine::Ref<MonthlyLogin> BuildMonthlyLoginPopup(engine::World& world, engine::Transform& canvas);

} // namespace vexium
