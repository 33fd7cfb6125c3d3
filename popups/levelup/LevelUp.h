#pragma once

#include "core/types/RewardWithAmount.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/levelup/FeatureSprites.h"
#include "popups/levelup/LevelUpSO.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexium {

class RewardPopUpReward;
class UnlockFeature;

// The account level-up popup: the new level, the rewards the level-up table gives it and a notice of
// what it unlocks (the store at 2, the daily tasks at 3, the monthly login and the piggy bank at 4,
// evolve at 5, trials at 6, and the Shotgun, Sniper and Rifle at 7, 10 and 15 while not owned). Its
// collect button credits the rewards at once; half a second of game time later the popup grants the
// level's weapon when it is not owned, plays the feature's unlock notice, closes and runs the
// caller's action.
//
// Several levels gained at once open the popup once per level, in order, so no level's rewards or
// weapon are lost; the action runs after the last one closes.
class LevelUp : public engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr double RevealStep = 0.3;
    static constexpr double CloseDelay = 0.5;
    static constexpr float IconSpacing = 190.0f;
    static constexpr float FeatureImageSize = 200.0f;
    static constexpr float WeaponImageSize = 500.0f;

    using Sprites = FeatureSprites;

    struct SceneObjects {
        // The popup's own object, shown while it is open; the component sits above it, so its
        // routines outlive the popup's hiding.
        engine::Ref<engine::GameObject> popup;
        engine::Ref<UnlockFeature> unlockFeature;
        // The unlock panel and its main item, and the three extra notices.
        engine::Ref<engine::GameObject> unlockedObject;
        engine::Ref<engine::GameObject> unlockedObjectMainReward;
        engine::Ref<engine::GameObject> secondFeatureUnlocked;
        engine::Ref<engine::GameObject> piggyBankFeatureUnlocked;
        engine::Ref<engine::GameObject> trialsUnlocked;
        engine::Ref<engine::Text> levelText;
        // The popup body.
        engine::Ref<engine::GameObject> wrapper;
        // Parent and middle of the reward icons.
        engine::Ref<engine::GameObject> center;
        engine::Prefab rewardTemplate;
        engine::Ref<engine::Text> textUnlocked;
        engine::Ref<engine::Image> unlockedItemImage;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    void SetLevelUpSO(std::shared_ptr<const levelup::LevelUpSO> table) { levelUpSO_ = std::move(table); }

    // Opens the popup for a new account level; `callback` (may be empty) runs once it has closed. A
    // call while the popup is open waits for it to close.
    void Enable(int level, Callback callback);
    // The levels from `firstLevel` to `lastLevel` in turn, each in its own opening; `callback` runs
    // after the last. Nothing but the callback when the range is empty.
    void EnableLevels(int firstLevel, int lastLevel, Callback callback);

    // The collect button: credits the level's rewards and starts the close.
    void Close();
    // Credits one reward through its player-data owner, never silently. Experience and whole weapons
    // throw ArgumentOutOfRangeException "Type: {kind}" (the level-up table refuses them at load).
    static void CollectReward(const RewardWithAmount& reward);

    // What the popup shows, for tests.
    bool IsOpen() const { return open_; }
    int CurrentLevel() const { return currentLvl_; }
    const std::vector<RewardWithAmount>& Rewards() const { return rewards_; }
    std::size_t WaitingLevels() const { return waiting_.size(); }
    std::vector<const RewardPopUpReward*> ShownRewards() const;

private:
    struct Opening {
        int level = 0;
        Callback callback;
    };

    void Open(Opening opening);
    void ShowUnlock(int level);
    engine::Routine Reveal();
    engine::Routine CloseRoutine();
    void ReleaseIcons();
    engine::ObjectPool<RewardPopUpReward>& Icons();

    SceneObjects scene_;
    Sprites sprites_;
    std::shared_ptr<const levelup::LevelUpSO> levelUpSO_;
    std::vector<RewardWithAmount> rewards_;
    std::optional<engine::ObjectPool<RewardPopUpReward>> rewardContainers_;
    std::vector<engine::Ref<RewardPopUpReward>> rewardContainersToRelease_;
    int currentLvl_ = 0;
    Callback callback_;
    bool open_ = false;
    bool collected_ = false;
    std::deque<Opening> waiting_;
    engine::RoutineHandle revealRoutine_;
};

} // namespace vexium
