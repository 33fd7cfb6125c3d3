/*
 * Runs the choice on the level-up screen. InitializeButtons fetches the services and hooks up the
 * clicks, Populate fills the buttons and selects the first, and Select moves the mark and
 * announces the type. SubmitAugmentAndCheckFatality then applies the selected offer and raises its
 * level through AugmentCounterForCraft, whose answer it returns. AugmentType::None stands for the
 * Heal offer throughout.
 */
#include "rewards/AugmentButtons.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/EnumExtensions.h"
#include "data/augments/AugmentsDataController.h"
#include "data/augments/ShopCardSO.h"
#include "engine/platform/Log.h"
#include "flow/playback/AudioManager.h"
#include "flow/run/GameplayStatsController.h"
#include "rewards/AugmentCounterForCraft.h"

#include <string>

namespace vexium {

namespace {

// Cards add up over the run: picking one with heroArmor 2 twice raises run.heroArmor by 4.
void AddCard(GameplayStatsController& run, const ShopCardSO& card) {
    run.heroMoveSpeed += card.heroMoveSpeed;
    run.heroMaxHP += card.heroMaxHP;
    run.heroDodgeChance += card.heroDodgeChance;
    run.heroArmor += card.heroArmor;
    run.heroRegen += card.heroRegen;
    run.weaponAttackRange += card.weaponAttackRange;
    run.weaponAttackSpeed += card.weaponAttackSpeed;
    run.weaponAttackDamage += card.weaponAttackDamage;
    run.weaponReloadTime += card.weaponReloadTime;
    run.weaponCritChance += card.weaponCritChance;
    run.enemyDamage += card.enemyDamage;
    run.enemyMoveSpeed += card.enemyMoveSpeed;
    run.enemiesOnScreen += card.enemiesOnScreen;
    run.xpDrop += card.xpDrop;
}

} // namespace

void AugmentButtons::InitializeButtons() {
    augmentCounterForCraft_ = ServicesContainer::GetService<AugmentCounterForCraft>();
    const RunContext* const run = run_.get();
    // The run's stats are looked up only here, so SetRunContext must come first, and a later
    // context takes effect at the next InitializeButtons.
    statsController_ = run != nullptr ? run->stats.Get() : nullptr;
    // Drops the listeners of an earlier call; otherwise one click would select, and announce,
    // twice.
    DeactivateButtons();
    for (const engine::Ref<AugmentButton>& entry : augmentButtons_) {
        AugmentButton* const button = entry.Get();
        engine::Button* const clickable = button != nullptr ? button->AttachedButton() : nullptr;
        if (clickable == nullptr) {
            continue;
        }
        // The lambda holds its own copy of the reference and checks it at the click, as the button
        // may be gone by then.
        const engine::UiListenerId id = clickable->onClick.AddListener(*this, [this, entry] {
            if (AugmentButton* const live = entry.Get()) {
                Select(*live);
            }
        });
        disposable_.emplace_back(clickable, id);
    }
}

void AugmentButtons::DeactivateButtons() {
    for (const auto& [button, id] : disposable_) {
        if (engine::Button* const live = button.Get()) {
            live->onClick.RemoveListener(id);
        }
    }
    disposable_.clear();
}

void AugmentButtons::Populate(const std::vector<AugmentType>& offers) {
    for (std::size_t i = 0; i < augmentButtons_.size(); ++i) {
        AugmentButton* const button = augmentButtons_[i].Get();
        if (button == nullptr) {
            continue;
        }
        // With three buttons and two offers the third button is hidden; offers beyond the last
        // button are not shown.
        const bool shown = i < offers.size();
        button->GetGameObject().SetActive(shown);
        if (shown) {
            button->Populate(offers[i]);
        }
    }
    if (!augmentButtons_.empty() && !offers.empty()) {
        if (AugmentButton* const first = augmentButtons_.front().Get()) {
            Select(*first);
        }
    }
}

void AugmentButtons::Select(AugmentButton& button) {
    // Selecting the same button again skips the deselect but still announces the type.
    if (AugmentButton* const previous = selectedButton_.Get(); previous != nullptr && previous != &button) {
        previous->Deselect();
    }
    button.Select();
    // Stored before the announcement, so a listener that asks SelectedType gets the new choice.
    selectedButton_ = button;
    AugmentSelectedSubject.Invoke(button.OfferedAugmentType());
}

AugmentType AugmentButtons::SelectedType() const {
    const AugmentButton* const selected = selectedButton_.Get();
    return selected != nullptr ? selected->OfferedAugmentType() : AugmentType::None;
}

bool AugmentButtons::SubmitAugmentAndCheckFatality() {
    const AugmentButton* const selected = selectedButton_.Get();
    if (selected == nullptr) {
        return false;
    }
    const AugmentType type = selected->OfferedAugmentType();
    engine::Log::Info("Level-up pick: " +
                      (type == AugmentType::None ? std::string("Heal") : EnumExtensions::NameOf(type)));
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
    if (type == AugmentType::None) {
        if (eventGainHealth_) {
            eventGainHealth_->RaisedEvent(HealAmount);
        }
    } else if (GameplayStatsController* const run = statsController_.Get()) {
        const AugmentsDataController* const augments = AugmentsDataController::I();
        // Without a card the modifiers stay as they are, yet the augment's level still rises
        // below.
        if (const std::shared_ptr<const ShopCardSO> card =
                augments != nullptr ? augments->GetCardByAugmentType(type) : nullptr) {
            AddCard(*run, *card);
        }
    }
    AugmentCounterForCraft* const counter = augmentCounterForCraft_.Get();
    return counter != nullptr && counter->IncrementAugmentAndCheckFatality(type);
}

} // namespace vexium
