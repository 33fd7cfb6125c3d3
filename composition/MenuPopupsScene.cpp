#include "composition/MenuPopupsScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiQueries.h"
#include "online/Advertisement.h"
#include "popups/RewardIconSets.h"
#include "popups/RewardIconTemplate.h"
#include "popups/chapterchest/ChapterChest.h"
#include "popups/levelup/LevelUp.h"
#include "popups/monthlylogin/MonthlyLogin.h"

namespace vexium {

namespace {

// Above the menu's pages, header and bottom bar (whose buttons sort at 563), below the not-enough
// prompts (900) and the reward popup (1000), which open over them.
constexpr int kMenuPopupsSortingOrder = 850;
constexpr engine::Vector2 kMenuPopupsReferenceResolution{1080.0f, 1920.0f};

} // namespace

MenuPopups BuildMenuPopups(engine::World& world, const GameAssets& assets, engine::Transform& parent) {
    engine::GameObject& canvasObject = engine::CreateUiObject(world, "MenuPopups", &parent);
    canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(kMenuPopupsSortingOrder);
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(kMenuPopupsReferenceResolution);
    scaler.SetMatchMode(engine::ScreenMatchMode::Expand);

    MenuPopups popups;
    const engine::Prefab rewardIcon = RewardIconTemplate(RewardIconSets::Load(world.Assets()));
    popups.chapterChest = BuildChapterChestPopup(world, canvasObject.GetTransform(), rewardIcon);
    popups.levelUp = BuildLevelUpPopup(world, assets, canvasObject.GetTransform(), rewardIcon);
    popups.monthlyLogin = BuildMonthlyLoginPopup(world, canvasObject.GetTransform());
    // A late day's claim waits for its ad's reward.
    Advertisement::SetPlacementAnswer(RewardedAdPlacements::KRvMonthlyLogin, [](bool isRewarded) {
        if (isRewarded) {
            MonthlyLogin::SetDayLateCallback();
        }
    });
    return popups;
}

} // namespace vexium
