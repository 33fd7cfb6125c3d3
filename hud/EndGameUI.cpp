/*
 * Carries a finished run from Enable to ClearRun. Enable picks the revive offer or the result
 * plaque, and an offer that runs out, is declined or gets an unrewarded ad leads on to
 * ShowResultPlaque. That method copies the loot ledger into rewards_, fills the texts and starts
 * Reveal, which shows the parts in turn and grants the shards on the way. The countdown and the
 * reveal each keep a routine handle, stopped before a restart so that one copy runs. The scene
 * objects must be set before Awake, which builds the icon pool from them.
 */
#include "hud/EndGameUI.h"

#include "core/utilities/SceneObjectHelpers.h"

#include "core/events/PubSubService.h"
#include "core/saving/RunCredit.h"
#include "core/services/ServicesContainer.h"
#include "data/augments/AugmentsDataController.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/locations/LocationsDataService.h"
#include "data/store/StoreDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/playback/AudioManager.h"
#include "flow/run/GameplayStatsController.h"
#include "flow/run/RunLifecycle.h"
#include "hero/HeroReviveEvent.h"
#include "hud/ShardSplit.h"
#include "online/Advertisement.h"
#include "online/platform/NetworkConnectionHelper.h"
#include "popups/PiggyBankGameplay.h"
#include "popups/RewardGrantTable.h"
#include "popups/RewardIconPool.h"
#include "popups/RewardPopUpReward.h"
#include "popups/RewardToShardHelper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace vexium {

namespace {

void Click() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
}

// Without the experience service the level counts as 0, which is below both reveal thresholds, so
// neither Vexium nor the piggy bank is shown.
int AccountLevel() {
    const PlayerExperienceService* const account = ServicesContainer::GetService<PlayerExperienceService>();
    return account != nullptr ? account->CurrentLevel() : 0;
}

void ClearRun(bool isPiggy, bool doubleCoins) {
    if (GameManager* const manager = GameManager::I()) {
        manager->ClearScene(false, isPiggy, doubleCoins);
    }
}

} // namespace

void EndGameUI::Awake() {
    SingletonComponent::Awake();
    // An instance that is not the registered singleton stops here and has no icon pool.
    if (I() != this) {
        return;
    }
    // The pool takes its parent and template from scene_, so SetSceneObjects has to come first;
    // the HUD builder does that while the canvas is still inactive.
    rewardContainers_.emplace(RewardIconPoolActions(GetWorld(), scene_.center, scene_.rewardTemplate));
    heroActiveSessionLootService_ = ServicesContainer::GetService<HeroActiveSessionLootService>();
}

void EndGameUI::Enable(bool isWin, std::string time, GameplayStatsController* statsController) {
    SetShown(scene_.endPlaque, false);
    SetShown(scene_.reviveObj, false);
    SetShown(scene_.endGameUI, true);
    isWin_ = isWin;
    time_ = std::move(time);
    statsController_ = statsController;
    // The revive is spent when it is offered, not when it is accepted: with revivesLeft at 1, this
    // defeat makes it 0 and shows the offer, and the next defeat goes straight to the plaque. Null
    // statistics also lead to the plaque.
    if (!isWin && statsController != nullptr && statsController->revivesLeft > 0) {
        --statsController->revivesLeft;
        OpenReviveOffer();
    } else {
        ShowResultPlaque();
    }
}

void EndGameUI::Disable() {
    SetShown(scene_.endPlaque, false);
    SetShown(scene_.reviveObj, false);
    SetShown(scene_.endGameUI, false);
}

void EndGameUI::OpenReviveOffer() {
    SetShown(scene_.reviveObj, true);
    SetShown(scene_.reviveByAdButton, true);
    currentTime_ = StartTime;
    if (engine::Image* const fill = scene_.countDownImage.Get()) {
        fill->SetFillAmount(1.0f);
    }
    SetText(scene_.countDownText, std::to_string(static_cast<int>(currentTime_)));
    // Clears a hold that an earlier offer may have left behind; otherwise the new countdown would
    // idle at 10.
    updateTime_ = true;
    StopRoutine(countdownRoutine_);
    countdownRoutine_ = StartRoutine(ReviveCountdown());
}

// Each pass subtracts first and waits afterwards, so the ten passes show 9 down to 0 with one
// second each, and the plaque follows after 0 has had its second. The fill follows the same value:
// at 9 it is 0.9.
engine::Routine EndGameUI::ReviveCountdown() {
    while (currentTime_ > 0.0f) {
        // While an ad holds the countdown the routine stays alive and checks again each frame,
        // without using up any time.
        if (!updateTime_) {
            co_await engine::NextFrame();
            continue;
        }
        currentTime_ -= 1.0f;
        SetText(scene_.countDownText, std::to_string(static_cast<int>(currentTime_)));
        if (engine::Image* const fill = scene_.countDownImage.Get()) {
            fill->SetFillAmount(std::clamp(currentTime_ / StartTime, 0.0f, 1.0f));
        }
        co_await engine::WaitForSecondsRealtime(1.0);
    }
    currentTime_ = 0.0f;
    updateTime_ = false;
    ShowResultPlaque();
}

void EndGameUI::ReviveByAd() {
    Click();
    if (!NetworkConnectionHelper::HasInternetConnection()) {
        Advertisement::ShowToast(Advertisement::NoInternetText);
        return;
    }
    // The hold is set only after the connection check, so an offline press shows the toast and the
    // countdown keeps running.
    updateTime_ = false;
    Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvRevive);
}

void EndGameUI::ReviveAdWatchedCallback(bool isRewarded) {
    // The answer arrives through a static callback, possibly after the screen has gone, so the
    // instance is looked up again.
    EndGameUI* const screen = I();
    if (screen == nullptr) {
        return;
    }
    if (isRewarded) {
        // With the countdown stopped it cannot reach its end and open the plaque over a revived
        // run.
        screen->StopRoutine(screen->countdownRoutine_);
        screen->countdownRoutine_ = {};
        PubSubService::Publish(HeroReviveEvent{});
        return;
    }
    screen->updateTime_ = true;
    screen->NoRevive();
}

void EndGameUI::NoRevive() {
    if (EndGameUI* const screen = I()) {
        // A countdown left running would call ShowResultPlaque a second time, and that restarts
        // the reveal, which would grant shards again.
        screen->StopRoutine(screen->countdownRoutine_);
        screen->countdownRoutine_ = {};
    }
    ShowResultPlaque();
}

void EndGameUI::ShowResultPlaque() {
    // The reveal works from this copy of the ledger's list; without a ledger it is emptied, so no
    // rewards of an earlier run reappear.
    if (const HeroActiveSessionLootService* const ledger = heroActiveSessionLootService_.Get()) {
        rewards_ = ledger->lootRewardsList();
    } else {
        rewards_.clear();
    }
    SetShown(scene_.endPlaque, true);
    SetShown(scene_.reviveObj, false);
    SetText(scene_.timeText, time_);
    // Everything the reveal switches on later is hidden first. Both result blocks are included
    // because the plaque may have shown the other result before.
    for (const engine::Ref<engine::GameObject>& part :
         {scene_.header, scene_.winUI, scene_.loseUI, scene_.timeObj, scene_.rewardsObj,
          scene_.buttonContainer}) {
        SetShown(part, false);
    }

    const int kills = Kills();
    if (isWin_) {
        SetText(scene_.headerText, "Victory");
        if (engine::Image* const art = scene_.headerImage.Get()) {
            art->SetSpriteId(scene_.headerSprites[0]);
        }
        SetText(scene_.scoreOutOffText, std::to_string(kills) + "/" + std::to_string(kills));
    } else {
        SetText(scene_.headerText, "Defeat");
        if (engine::Image* const art = scene_.headerImage.Get()) {
            art->SetSpriteId(scene_.headerSprites[1]);
        }
    }
    SetText(scene_.scoreText, std::to_string(kills));

    // Starting from this run's kills means a record shows at once: a stored best of 120 and 150
    // kills give "Best: 150". The kills also stand when there is no location service or the active
    // index is out of range. Nothing is stored here.
    int best = kills;
    if (const LocationsDataService* const locations = ServicesContainer::GetService<LocationsDataService>()) {
        if (RunLifecycle::Current().gameMode == GameMode::TreasureHunter) {
            best = std::max(locations->GetTreasureHunterBestScore(), kills);
        } else {
            const int index = locations->GetActiveLocation();
            const auto& list = locations->LocationsData();
            if (index >= 0 && index < static_cast<int>(list.size())) {
                best = std::max(list[static_cast<std::size_t>(index)].BestScore, kills);
            }
        }
    }
    SetText(scene_.bestScoreText, "Best: " + std::to_string(best));

    // The shards the reveal grants are the first gains of the run's end: from here on the run's gains
    // are saved together when the run is cleared, or not at all.
    RunCredit::Current().Open();
    StopRoutine(displayRoutine_);
    displayRoutine_ = StartRoutine(Reveal(isWin_));
}

engine::Routine EndGameUI::Reveal(bool isWin) {
    co_await engine::WaitForSecondsRealtime(RevealStep);
    SetShown(scene_.header, true);
    co_await engine::WaitForSecondsRealtime(RevealStep);
    SetShown(isWin ? scene_.winUI : scene_.loseUI, true);
    co_await engine::WaitForSecondsRealtime(RevealStep);

    // Icons of the previous reveal go back to the pool before the list is emptied, as the list is
    // what remembers which ones are in use.
    for (const engine::Ref<RewardPopUpReward>& icon : rewardContainersToRelease_) {
        if (RewardPopUpReward* const shown = icon.Get()) {
            rewardContainers_->Release(*shown);
        }
    }
    rewardContainersToRelease_.clear();
    rewardContainers_->Clear();
    SetShown(scene_.rewardsObj, true);
    // These entries are members and outlive a reveal, so without the reset the sums below would
    // add to the last run's totals.
    coins_.amount = 0;
    experience_.amount = 0;
    vexiums_.amount = 0;

    int shards = 0;
    for (const HeroActiveSessionLootService::LootEntry& entry : rewards_) {
        const int amount = static_cast<int>(entry.second);
        switch (entry.first) {
        case LootRewardType::Gold:
            coins_.amount += amount;
            break;
        case LootRewardType::Vexium:
            vexiums_.amount += amount;
            break;
        case LootRewardType::Experience:
            experience_.amount += amount;
            break;
        case LootRewardType::Shards:
            shards += amount;
            break;
        // These kinds have no icon on the plaque; they are named so that they do not fall into the
        // default branch and get logged as errors.
        case LootRewardType::LuckyTrain:
        case LootRewardType::Magnet:
        case LootRewardType::Health:
            break;
        default:
            engine::Log::Error("Wrong: LootRewardType: " + std::to_string(static_cast<int>(entry.first)) +
                               " (skipped)");
            break;
        }
    }

    // Shards are summed over all loot entries before the split, so several small drops are shared
    // out as one amount.
    const ShardSplit split = SplitShards(shards, ShardCandidates(), GetWorld().Rng());
    for (std::size_t i = 0; i < split.items.size() && i < split.parts.size(); ++i) {
        const int part = split.parts[i];
        if (part < 1) {
            continue;
        }
        RewardTypes type{};
        // An exception leaving the routine would end it before the buttons are shown, so an
        // unknown item costs only its own share.
        try {
            type = RewardToShardHelper::GetRewardShardType(split.items[i]);
        } catch (const std::out_of_range& error) {
            engine::Log::Error(std::string("EndGameUI: no shard kind for an item, its shards are skipped: ") +
                               error.what());
            continue;
        }
        ShowReward(type, part);
        // Credited as the reward popup credits a shard, not silently.
        RewardGrantTable::Grant(RewardWithAmount{type, part, false}, false);
        co_await engine::WaitForSecondsRealtime(RevealStep);
    }

    if (coins_.amount > 0) {
        ShowReward(coins_.type, coins_.amount);
        co_await engine::WaitForSecondsRealtime(RevealStep);
    }
    if (experience_.amount > 0) {
        const StoreDataController* const store = StoreDataController::I();
        // The boost doubles the amount on display, 35 becoming 70; this routine grants no
        // experience itself.
        if (store != nullptr && store->IsExperienceBoostActive()) {
            experience_.amount = static_cast<int>(static_cast<float>(experience_.amount) * 2.0f);
        }
        ShowReward(experience_.type, experience_.amount);
        co_await engine::WaitForSecondsRealtime(RevealStep);
    }
    const int accountLevel = AccountLevel();
    // The level hides only the icon: vexiums_ keeps its amount either way. At account level 5 the
    // piggy bank appears but Vexium does not.
    if (vexiums_.amount > 0 && accountLevel >= VexiumAccountLevel) {
        ShowReward(vexiums_.type, vexiums_.amount);
        co_await engine::WaitForSecondsRealtime(RevealStep);
    }
    SetShown(scene_.timeObj, true);
    co_await engine::WaitForSecondsRealtime(TimeStep);
    if (accountLevel >= PiggyAccountLevel) {
        if (PiggyBankGameplay* const piggy = scene_.piggyBankGameplay.Get()) {
            piggy->EnablePig(Kills());
        }
        co_await engine::WaitForSecondsRealtime(PiggyStep);
    }
    SetShown(scene_.buttonContainer, true);
}

void EndGameUI::ShowReward(RewardTypes type, int amount) {
    RewardPopUpReward* const icon = rewardContainers_->Get();
    // Without an icon from the pool only the display is skipped; the caller's grant still goes
    // ahead.
    if (icon == nullptr) {
        return;
    }
    icon->Display(RewardWithAmount{type, amount, false});
    rewardContainersToRelease_.emplace_back(icon);
    ArrangeIcons();
}

// Centres the row on its parent and is run again for each new icon, so earlier icons shift: two
// stand at -85 and 85, three at -170, 0 and 170.
void EndGameUI::ArrangeIcons() {
    const float count = static_cast<float>(rewardContainersToRelease_.size());
    float slot = 0.0f;
    for (const engine::Ref<RewardPopUpReward>& icon : rewardContainersToRelease_) {
        if (RewardPopUpReward* const shown = icon.Get()) {
            if (engine::RectTransform* const rect =
                    shown->GetGameObject().GetComponent<engine::RectTransform>()) {
                rect->SetAnchoredPosition({(slot - (count - 1.0f) * 0.5f) * IconSpacing, 0.0f});
            }
        }
        // The slot advances even for an icon that no longer exists, which leaves a gap instead of
        // moving the others off centre.
        slot += 1.0f;
    }
}

// Weapons qualify once owned (level above 0), augments as long as they are not at their maximum
// level, even at level 0. A missing controller just adds no names.
std::vector<std::string> EndGameUI::ShardCandidates() const {
    std::vector<std::string> names;
    if (const WeaponDataController* const weapons = WeaponDataController::I()) {
        for (const WeaponVariant& weapon : weapons->Progress().WeaponList) {
            if (weapon.Level > 0) {
                names.push_back(weapon.Name);
            }
        }
    }
    if (const AugmentsDataController* const augments = AugmentsDataController::I()) {
        for (const AugmentVariant& augment : augments->Progress().AugmentsList) {
            if (augment.Level != augment.MaxLevel) {
                names.push_back(augment.Name);
            }
        }
    }
    return names;
}

int EndGameUI::Kills() const {
    const GameplayStatsController* const stats = statsController_.Get();
    return stats != nullptr ? stats->enemiesKilled : 0;
}

void EndGameUI::Continue(bool isPiggy) {
    Click();
    ClearRun(isPiggy, false);
}

// The run is not cleared here but in the ad's answer, so an offline press leaves the plaque open
// with its buttons.
void EndGameUI::DoubleCoins() {
    Click();
    if (NetworkConnectionHelper::HasInternetConnection()) {
        Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvDoubleReward);
    } else {
        Advertisement::ShowToast(Advertisement::NoInternetText);
    }
}

// Either answer ends the run; isRewarded only decides whether the coins are doubled.
void EndGameUI::DoubleCoinsAdWatchedCallback(bool isRewarded) {
    ClearRun(false, isRewarded);
}

std::vector<const RewardPopUpReward*> EndGameUI::ShownRewards() const {
    return LiveRewardIcons(rewardContainersToRelease_);
}

} // namespace vexium
