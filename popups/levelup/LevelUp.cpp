/*
 * Shows level-up popups one after another, credits each level's rewards and hands out the weapon
 * some levels unlock. EnableLevels queues one opening per level; Open fills the popup and starts
 * Reveal, which adds the reward icons one by one. Close credits the rewards at once and starts
 * CloseRoutine, which after a delay deals with the unlock, then opens the next waiting level or
 * hides the popup. The flag open_ stays true from Open until late in CloseRoutine, so levels
 * requested in between wait in the queue.
 */
#include "popups/levelup/LevelUp.h"

#include "core/utilities/ArgumentException.h"
#include "core/utilities/EnumExtensions.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "flow/playback/AudioManager.h"
#include "popups/RewardGrantTable.h"
#include "popups/RewardIconPool.h"
#include "popups/RewardPopUpReward.h"
#include "popups/RewardToShardHelper.h"
#include "popups/levelup/UnlockFeature.h"

#include <optional>
#include <utility>

namespace vexium {

namespace {

// The weapon a level unlocks, and its name on the notice.
struct LevelWeapon {
    WeaponType type;
    const char* name;
};

// ShowUnlock and CloseRoutine both ask this function, so the weapon announced and the weapon
// handed over are the same.
std::optional<LevelWeapon> WeaponOfLevel(int level) {
    switch (level) {
    case 7:
        return LevelWeapon{WeaponType::Shotgun, "Shotgun"};
    case 10:
        return LevelWeapon{WeaponType::Sniper, "Sniper"};
    case 15:
        return LevelWeapon{WeaponType::Rifle, "Rifle"};
    default:
        return std::nullopt;
    }
}

// A weapon counts as owned once its saved level is above 0; without the weapons' owner nothing is.
bool IsLevelWeaponOwned(WeaponType type) {
    const WeaponDataController* const weapons = WeaponDataController::I();
    return weapons != nullptr && weapons->GetWeaponByType(type).Level != 0;
}

void SetUnlockImage(const engine::Ref<engine::Image>& image, const std::string& sprite, float size) {
    if (engine::Image* const live = image.Get()) {
        live->SetSpriteId(sprite);
        if (engine::RectTransform* const rect = live->GetGameObject().GetComponent<engine::RectTransform>()) {
            // Size is set along with the picture because features and weapons share one image
            // object at different sizes.
            rect->SetSizeDelta({size, size});
        }
    }
}

} // namespace

void LevelUp::Enable(int level, Callback callback) {
    EnableLevels(level, level, std::move(callback));
}

void LevelUp::EnableLevels(int firstLevel, int lastLevel, Callback callback) {
    // An empty range opens nothing but still calls back, so a caller waiting for the popup can
    // carry on.
    if (firstLevel > lastLevel) {
        if (callback) {
            callback();
        }
        return;
    }
    for (int level = firstLevel; level <= lastLevel; ++level) {
        // Only the last level carries the callback: levels 3 to 5 queue 3 and 4 with an empty one
        // and 5 with the caller's. The move therefore happens once, in the final pass.
        waiting_.push_back({level, level == lastLevel ? std::move(callback) : Callback{}});
    }
    // While a level is open nothing is started here; CloseRoutine takes the queue further.
    if (!open_) {
        Opening next = std::move(waiting_.front());
        waiting_.pop_front();
        Open(std::move(next));
    }
}

void LevelUp::Open(Opening opening) {
    callback_ = std::move(opening.callback);
    open_ = true;
    collected_ = false;
    SetShown(scene_.popup, true);
    SetShown(scene_.wrapper, true);
    currentLvl_ = opening.level;
    SetText(scene_.levelText, std::to_string(opening.level));
    rewards_ = levelUpSO_ != nullptr ? levelUpSO_->RewardsOf(opening.level) : std::vector<RewardWithAmount>{};
    // Releasing before clearing also removes the previous level's icons, including those Reveal
    // added after that level was collected.
    ReleaseIcons();
    Icons().Clear();
    // An earlier reveal may still be waiting between icons and would otherwise mix its level's
    // icons into this one.
    StopRoutine(revealRoutine_);
    revealRoutine_ = StartRoutine(Reveal());
    ShowUnlock(opening.level);
}

void LevelUp::ShowUnlock(int level) {
    // The popup is reused, so the optional blocks are hidden first and each level turns on only
    // what it needs.
    SetShown(scene_.secondFeatureUnlocked, false);
    SetShown(scene_.unlockedObjectMainReward, false);
    SetShown(scene_.piggyBankFeatureUnlocked, false);
    SetShown(scene_.trialsUnlocked, false);
    const std::optional<LevelWeapon> weapon = WeaponOfLevel(level);
    // Lets through levels 2 to 7, 10 and 15. Levels 2 to 6 return from the switch, so past it the
    // weapon is always set; another level admitted here needs its own case or a row in
    // WeaponOfLevel.
    if ((level < 2 || level > 7) && !weapon) {
        SetShown(scene_.unlockedObject, false);
        return;
    }
    SetShown(scene_.unlockedObject, true);
    SetShown(scene_.unlockedObjectMainReward, true);
    switch (level) {
    case 2:
        SetText(scene_.textUnlocked, "Store");
        SetUnlockImage(scene_.unlockedItemImage, sprites_.store, FeatureImageSize);
        SetShown(scene_.secondFeatureUnlocked, true);
        return;
    case 3:
        SetText(scene_.textUnlocked, "Daily Tasks");
        SetUnlockImage(scene_.unlockedItemImage, sprites_.dailyTasks, FeatureImageSize);
        return;
    case 4:
        SetText(scene_.textUnlocked, "Monthly Login");
        SetUnlockImage(scene_.unlockedItemImage, sprites_.monthlyLogin, FeatureImageSize);
        SetShown(scene_.piggyBankFeatureUnlocked, true);
        return;
    case 5:
        SetText(scene_.textUnlocked, "Evolve");
        SetUnlockImage(scene_.unlockedItemImage, sprites_.evolve, FeatureImageSize);
        return;
    case 6:
        SetShown(scene_.trialsUnlocked, true);
        // This level shows the trials block in place of the main picture.
        SetShown(scene_.unlockedObjectMainReward, false);
        return;
    default:
        break;
    }
    // Nothing new to announce, so the whole block is hidden again.
    if (IsLevelWeaponOwned(weapon->type)) {
        SetShown(scene_.unlockedObject, false);
        return;
    }
    SetText(scene_.textUnlocked, weapon->name);
    // Rifle is the remaining case, so a further weapon in WeaponOfLevel would get the rifle
    // picture unless it is added here.
    const std::string& sprite = weapon->type == WeaponType::Shotgun  ? sprites_.shotgun
                                : weapon->type == WeaponType::Sniper ? sprites_.sniper
                                                                     : sprites_.rifle;
    SetUnlockImage(scene_.unlockedItemImage, sprite, WeaponImageSize);
}

engine::Routine LevelUp::Reveal() {
    // By index: the icons of a collected level still come, into the hidden body, until the list ends.
    const std::vector<RewardWithAmount> shown = rewards_;
    const float middle = (static_cast<float>(shown.size()) - 1.0f) * 0.5f;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (RewardPopUpReward* const icon = Icons().Get()) {
            icon->Display(shown[i]);
            if (engine::RectTransform* const rect =
                    icon->GetGameObject().GetComponent<engine::RectTransform>()) {
                // The slot follows the index, so a missing icon leaves a gap and the others keep
                // their places. Three icons stand at -1, 0 and 1 times the spacing.
                rect->SetAnchoredPosition({(static_cast<float>(i) - middle) * IconSpacing, 0.0f});
            }
            rewardContainersToRelease_.emplace_back(icon);
        }
        co_await engine::WaitForSeconds(RevealStep);
    }
}

void LevelUp::Close() {
    // A second tap while the close runs credits nothing twice.
    if (!open_ || collected_) {
        return;
    }
    // Set before granting, as open_ stays true until the close routine has finished its delay.
    collected_ = true;
    for (const RewardWithAmount& reward : rewards_) {
        if (AudioManager* const audio = AudioManager::I()) {
            audio->ClickFX();
        }
        try {
            CollectReward(reward);
        } catch (const ArgumentOutOfRangeException& error) {
            // The level-up table refuses such a kind at load; one that came another way is skipped,
            // so the rest of the level, its weapon and the popups after it still follow.
            engine::Log::Error("LevelUp: skipped a reward it cannot grant (" + error.ParamName() + ")");
        }
        ReleaseIcons();
        SetShown(scene_.wrapper, false);
    }
    // Needed for a level without rewards, where the loop body never runs.
    SetShown(scene_.wrapper, false);
    StartRoutine(CloseRoutine());
}

void LevelUp::CollectReward(const RewardWithAmount& reward) {
    // Refused before anything is credited, so a rejected reward leaves no partial grant. The
    // kind's name goes in as the parameter name, which Close writes to the log.
    if (reward.type == RewardTypes::Experience || RewardToShardHelper::WholeWeaponType(reward.type)) {
        throw ArgumentOutOfRangeException("Type: " + EnumExtensions::NameOf(reward.type),
                                          static_cast<long long>(reward.type),
                                          "The level-up popup cannot grant it");
    }
    RewardWithAmount plain = reward;
    // Cleared on a copy; the entry in rewards_ keeps its flag.
    plain.isLvlReward = false;
    RewardGrantTable::Grant(plain, false);
}

engine::Routine LevelUp::CloseRoutine() {
    co_await engine::WaitForSeconds(CloseDelay);
    // Still the level that was closed: no other can open during the delay, because open_ is true.
    const int level = currentLvl_;
    UnlockFeature* const notice = scene_.unlockFeature.Get();
    if (const std::optional<LevelWeapon> weapon = WeaponOfLevel(level)) {
        // Ownership is looked up again at this point, so a weapon the player already has is
        // neither granted nor announced a second time.
        if (!IsLevelWeaponOwned(weapon->type)) {
            if (WeaponDataController* const weapons = WeaponDataController::I()) {
                weapons->WeaponEvolvedByLevel(weapon->type, 1, false);
            }
            if (notice != nullptr) {
                notice->Enable(level);
            }
        }
    } else if (level >= 2 && level <= 5 && notice != nullptr) {
        notice->Enable(level);
    }
    // Cleared before the callback runs, so that with an empty queue a callback asking for another
    // level opens it immediately.
    open_ = false;
    // Taken out first because Open overwrites callback_ with the next opening's.
    const Callback callback = std::move(callback_);
    // A moved-from callback is not guaranteed to be empty, so it is reset explicitly.
    callback_ = {};
    if (!waiting_.empty()) {
        // The next level opens in place of hiding the popup; the callback waits for the last one.
        Opening next = std::move(waiting_.front());
        waiting_.pop_front();
        Open(std::move(next));
    } else {
        // Hidden before the callback, which may open the popup again; hiding it afterwards would
        // close that new opening.
        SetShown(scene_.popup, false);
    }
    if (callback) {
        callback();
    }
}

void LevelUp::ReleaseIcons() {
    for (const engine::Ref<RewardPopUpReward>& icon : rewardContainersToRelease_) {
        if (RewardPopUpReward* const shown = icon.Get()) {
            Icons().Release(*shown);
        }
    }
    rewardContainersToRelease_.clear();
}

engine::ObjectPool<RewardPopUpReward>& LevelUp::Icons() {
    // Built on first use, when the world and the scene objects it needs are available.
    if (!rewardContainers_) {
        rewardContainers_.emplace(RewardIconPoolActions(GetWorld(), scene_.center, scene_.rewardTemplate));
    }
    return *rewardContainers_;
}

std::vector<const RewardPopUpReward*> LevelUp::ShownRewards() const {
    return LiveRewardIcons(rewardContainersToRelease_);
}

} // namespace vexium
