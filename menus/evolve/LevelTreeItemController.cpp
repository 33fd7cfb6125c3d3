/*
 * Draws one node of the evolve tree, opens its tooltip and sells its basic and advanced perks.
 * Display stores the node's records and paints its look from a state worked out afresh from the
 * evolve data and the account level. A tap on a perk fills the shared tooltip and notes which perk
 * it describes, and PurchasePerk later relies on that note to choose what to buy. A purchase
 * repaints the node and then raises the badge channel, so other listening nodes recheck their
 * badges against the new balance. Two channels tie the nodes together: one for tooltips, one for
 * badges.
 */
#include "menus/evolve/LevelTreeItemController.h"

#include "core/services/ServicesContainer.h"
#include "core/ui/AffordabilityTint.h"
#include "core/utilities/NumberExtensions.h"
#include "data/evolve/EvolveDataController.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "flow/playback/AudioManager.h"
#include "menus/notenough/NotEnoughResources.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialTriggerCodes.h"

#include <string>

namespace vexium {

namespace {

// These helpers skip a part that is unset or already destroyed, so a node template may leave parts
// out.
template <class T> void TreeShowPart(const engine::Ref<T>& part, bool shown) {
    if (T* const live = part.Get()) {
        live->GetGameObject().SetActive(shown);
    }
}

void TreeSetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* const live = object.Get()) {
        live->SetActive(shown);
    }
}

void TreeSetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* const live = text.Get()) {
        live->SetText(std::move(value));
    }
}

void TreeSetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* const live = image.Get()) {
        live->SetSpriteId(sprite);
    }
}

// The tint compares what the player holds with the price, so the text is as fresh as the last
// call; a later change of balance does not recolour an open tooltip.
void TreeSetPrice(const engine::Ref<engine::Text>& text, int price, int amount) {
    if (engine::Text* const live = text.Get()) {
        live->SetText(NumberExtensions::FormatNumber(price));
        live->SetColor(AffordabilityTint(amount, price));
    }
}

// Without the data controller the balance reads 0, so anything with a price above 0 counts as
// unaffordable.
int TreeCoins() {
    const DataController* const hub = DataController::I();
    return hub != nullptr ? hub->Progress().CurrentCoinsAmount : 0;
}

int TreeVexiums() {
    const DataController* const hub = DataController::I();
    return hub != nullptr ? hub->Progress().CurrentVexiumsAmount : 0;
}

void TreeShortOf(RequiredResource type) {
    if (NotEnoughResources* const prompt = NotEnoughResources::I()) {
        prompt->Show(type);
    }
}

void TreeClickSound() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
}

} // namespace

// Pooled nodes are switched off and on again, so leftovers of an earlier showing are cleared here:
// an open tooltip, and an effect whose routine had not yet hidden it. Listening lasts from here to
// OnDisable, which keeps a node resting in the pool from reacting to the channels.
void LevelTreeItemController::OnEnable() {
    TreeSetShown(parts_.tooltip, false);
    TreeSetShown(parts_.upgradeAnimator, false);
    TreeSetShown(parts_.upgradeAdvancedAnimator, false);
    StopRoutine(upgradeAnimationRoutine_);
    StopRoutine(upgradeAdvancedAnimationRoutine_);
    if (updateTooltipsChanel_ != nullptr && updateTooltipsChanel_->onEvent) {
        updateTooltipsChanel_->onEvent->AddListener(this, &LevelTreeItemController::OnTooltipsChanged);
    }
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->AddListener(this, &LevelTreeItemController::CheckBadges);
    }
}

void LevelTreeItemController::OnDisable() {
    if (updateTooltipsChanel_ != nullptr && updateTooltipsChanel_->onEvent) {
        updateTooltipsChanel_->onEvent->RemoveListener(this, &LevelTreeItemController::OnTooltipsChanged);
    }
    if (updateBadgesChannel_ != nullptr && updateBadgesChannel_->onEvent) {
        updateBadgesChannel_->onEvent->RemoveListener(this, &LevelTreeItemController::CheckBadges);
    }
}

// True just for the first node while the tutorial is at stage 4, sub-stage 2 or lower. It is asked
// anew on each call, so the answer can change between drawing the node and tapping it.
bool LevelTreeItemController::IsTutorialNode() const {
    if (index_ != 0) {
        return false;
    }
    const TutorialControlService* const tutorial = ServicesContainer::GetService<TutorialControlService>();
    if (tutorial == nullptr) {
        return false;
    }
    const TutorialStageEvent& step = tutorial->ActiveTutorialStage();
    return step.TutorialStage() == 4 && step.TutorialSubStage() <= 2;
}

// Falls back to level 1 when the experience service is absent.
int LevelTreeItemController::AccountLevel() const {
    const PlayerExperienceService* const experience =
        ServicesContainer::GetService<PlayerExperienceService>();
    return experience != nullptr ? experience->CurrentLevel() : 1;
}

// Nothing is cached: purchases and level changes show up at the next call. Without the evolve data
// a default state is returned.
LevelTreeNodeState LevelTreeItemController::State() const {
    const EvolveDataController* const evolve = EvolveDataController::I();
    if (evolve == nullptr) {
        return {};
    }
    return LevelTreeNodeState::Of(levelItem_, index_, previousLevelItem_, *evolve, AccountLevel());
}

// Pass false for `updateBadges` to redraw after a purchase: the flag decides whether the upgrade
// effects are hidden, while the badges are refreshed either way.
void LevelTreeItemController::Display(const LevelItem& record, int index, const LevelItem& previous,
                                      bool updateBadges) {
    TreeSetShown(parts_.tooltip, false);
    if (updateBadges) {
        TreeSetShown(parts_.upgradeAnimator, false);
        TreeSetShown(parts_.upgradeAdvancedAnimator, false);
    }
    // The fields must be set before the calls below, because IsTutorialNode reads index_ and State
    // reads both records and the index.
    levelItem_ = record;
    previousLevelItem_ = previous;
    index_ = index;
    type_ = record.type;
    level_ = record.itemLevel;

    const bool lifted = IsTutorialNode();
    if (engine::Canvas* const canvas = parts_.canvas.Get()) {
        canvas->SetSortingOrder(lifted ? kLiftedSortingOrder : kSortingOrder);
        // Only a lifted node takes a layer of its own over the tutorial's shade; otherwise it draws
        // with the page, under the menu's popups.
        canvas->SetOverrideSorting(lifted);
    }
    TreeSetShown(parts_.tutorialHand, lifted);

    // The first node has no predecessor, so its left bar stays hidden.
    TreeShowPart(parts_.leftBar, index > 0);
    const LevelTreeNodeState state = State();
    // The sprite pairs hold the bought look at 0 and the unbought one at 1.
    const std::size_t basicLook = state.basicBought ? 0 : 1;
    TreeSetSprite(parts_.leftBar, looks_.leftBarSprites[basicLook]);
    TreeSetSprite(parts_.perkIcon, LevelTreeLooks::SimpleSprite(record.type, state.basicBought));
    TreeSetSprite(parts_.backIcon, looks_.backIconSprites[basicLook]);

    TreeSetShown(parts_.advancedPerkContainer, state.hasAdvanced);
    TreeShowPart(parts_.bottomBar, state.hasAdvanced);
    CheckBadges(0);

    if (state.hasAdvanced) {
        const AdvancedLevelItem& advanced = record.advancedLevelItems.front();
        TreeSetText(parts_.levelText, "Lvl. " + std::to_string(record.playerLevelRequired));
        const EvolveDataController* const evolve = EvolveDataController::I();
        // The advanced perk's level is kept per type, so this node counts as bought once that
        // level reaches its own: an owned level of 2 covers items of level 1 and 2, but not 3.
        const bool bought =
            evolve != nullptr && evolve->GetAdvancedPerkLevelByType(advanced.type) >= advanced.itemLevel;
        const std::size_t advancedLook = bought ? 0 : 1;
        TreeSetSprite(parts_.bottomBar, looks_.bottomBarSprites[advancedLook]);
        TreeSetSprite(parts_.advancedBackIcon, looks_.advancedBackIconSprites[advancedLook]);
        TreeSetSprite(parts_.advancedPerkIcon, LevelTreeLooks::AdvancedSprite(advanced.type, bought));
    }
}

// Serves both Display and the badge channel, whose value carries nothing for it. Balances are read
// again because a purchase at another node may have made this one unaffordable.
void LevelTreeItemController::CheckBadges(int /*value*/) {
    const LevelTreeNodeState state = State();
    const int coins = TreeCoins();
    TreeSetShown(parts_.advancedBadge, state.AdvancedBadge(levelItem_, coins, TreeVexiums()));
    TreeSetShown(parts_.badge, state.BasicBadge(levelItem_, coins));
}

// Opening and closing are one test: raising 3 shows the tooltip of node 3 and hides those of the
// other listening nodes.
void LevelTreeItemController::OnTooltipsChanged(int index) {
    TreeSetShown(parts_.tooltip, index == index_);
}

// In the tutorial the tap takes the perk at once, without a tooltip or a price. The redraw inside
// PurchasePerk can still find the tutorial step active and lift the node again, so the hand and
// the canvas are reset after it, and the tutorial is told last.
void LevelTreeItemController::OnPerkClick() {
    if (IsTutorialNode()) {
        PurchasePerk(true);
        TreeSetShown(parts_.tutorialHand, false);
        if (engine::Canvas* const canvas = parts_.canvas.Get()) {
            canvas->SetSortingOrder(kSortingOrder);
            canvas->SetOverrideSorting(false);
        }
        if (tutorialEvent_ != nullptr) {
            tutorialEvent_->RaisedEvent(TutorialTriggerCodes::FirstPerkTaken);
        }
        return;
    }
    ShowBasicTooltip();
    OpenTooltip();
}

void LevelTreeItemController::OnAdvancedPerkClick() {
    ShowAdvancedTooltip();
    OpenTooltip();
}

// Goes through the channel so that the other nodes close their tooltips; without a channel this
// node just opens its own.
void LevelTreeItemController::OpenTooltip() {
    if (updateTooltipsChanel_ != nullptr) {
        updateTooltipsChanel_->RaiseEvent(index_);
    } else {
        OnTooltipsChanged(index_);
    }
}

// One tooltip serves both perks, so it is shifted sideways to the tapped one; height and depth
// stay as they were.
void LevelTreeItemController::MoveTooltipTo(float x) {
    if (engine::GameObject* const tooltip = parts_.tooltip.Get()) {
        engine::Transform& transform = tooltip->GetTransform();
        engine::Vector3 position = transform.LocalPosition();
        position.x = x;
        transform.SetLocalPosition(position);
    }
}

void LevelTreeItemController::ShowBasicTooltip() {
    TreeClickSound();
    MoveTooltipTo(kBasicTooltipX);
    // The tooltip's button is shared too, and this flag tells PurchasePerk which perk it stands
    // for.
    isAdvanced_ = false;
    const LevelTreeNodeState state = State();
    TreeSetText(parts_.tooltipPerkName, levelItem_.title);
    TreeSetText(parts_.tooltipPerkDescription, levelItem_.description);
    const EvolveDataController* const evolve = EvolveDataController::I();
    // The bonus is looked up by perk type in the evolve data, not taken from this node's record,
    // so nodes of the same type show the same figure.
    const int bonus = evolve != nullptr ? evolve->GetPerkMultiplierByType(levelItem_.type) : 0;
    TreeSetText(parts_.tooltipPerkStatMultiplier, "+" + std::to_string(bonus) + "%");
    TreeSetShown(parts_.vexiumPriceBlock, false);
    TreeSetText(parts_.requiredLevelText, "Required Lvl." + std::to_string(levelItem_.playerLevelRequired));
    // The first node has no level to wait for and offers the button until bought. For later nodes
    // a bought perk shows neither button nor level text, an open one the button, and a closed one
    // the text.
    if (index_ == 0) {
        TreeSetShown(parts_.tooltipButton, !state.basicBought);
        TreeShowPart(parts_.requiredLevelText, false);
    } else {
        TreeSetShown(parts_.tooltipButton, state.open && !state.basicBought);
        TreeShowPart(parts_.requiredLevelText, !state.basicBought && !state.open);
    }
    // A price beyond the player's means is tinted but does not hide the button; PurchasePerk
    // handles the shortage when it is pressed.
    TreeSetPrice(parts_.tooltipButtonPrice, levelItem_.price, TreeCoins());
}

void LevelTreeItemController::ShowAdvancedTooltip() {
    TreeClickSound();
    if (levelItem_.advancedLevelItems.empty()) {
        return;
    }
    const AdvancedLevelItem& advanced = levelItem_.advancedLevelItems.front();
    MoveTooltipTo(kAdvancedTooltipX);
    isAdvanced_ = true;
    const LevelTreeNodeState state = State();
    TreeSetText(parts_.tooltipPerkName, advanced.title);
    TreeSetText(parts_.tooltipPerkDescription, advanced.description);
    const EvolveDataController* const evolve = EvolveDataController::I();
    const int bonus = evolve != nullptr ? evolve->GetAdvancedPerkMultiplierByType(advanced.type) : 0;
    TreeSetText(parts_.tooltipPerkStatMultiplier, "+" + std::to_string(bonus) + "%");
    TreeSetPrice(parts_.tooltipButtonPriceVexium, advanced.vexiumPrice, TreeVexiums());
    TreeSetShown(parts_.vexiumPriceBlock, true);
    // The button and the level text are opposites here, so one of them shows at a time.
    TreeSetShown(parts_.tooltipButton, state.advancedBuyable);
    TreeSetText(parts_.requiredLevelText, "Required Lvl." + std::to_string(levelItem_.playerLevelRequired));
    TreeShowPart(parts_.requiredLevelText, !state.advancedBuyable);
    TreeSetPrice(parts_.tooltipButtonPrice, advanced.coinsPrice, TreeCoins());
}

// Buys the perk the tooltip was last filled for. `ignorePrice` waives the coins of a basic perk;
// the advanced branch does not look at it.
void LevelTreeItemController::PurchasePerk(bool ignorePrice) {
    TreeClickSound();
    DataController* const hub = DataController::I();
    EvolveDataController* const evolve = EvolveDataController::I();
    if (hub == nullptr || evolve == nullptr) {
        return;
    }
    const LevelTreeNodeState state = State();
    if (isAdvanced_ && !levelItem_.advancedLevelItems.empty()) {
        const AdvancedLevelItem& advanced = levelItem_.advancedLevelItems.front();
        // The button shows only for a buyable perk; a second press in the same frame must not buy
        // the next level of it.
        if (!state.advancedBuyable) {
            return;
        }
        // Both balances are checked before either is spent, so a refusal costs nothing: with 500
        // coins and 3 Vexiums against a price of 400 and 5, the Vexiums prompt opens and the 500
        // coins stay.
        if (TreeCoins() < advanced.coinsPrice) {
            TreeShortOf(RequiredResource::Coins);
            return;
        }
        if (TreeVexiums() < advanced.vexiumPrice) {
            TreeShortOf(RequiredResource::Vexiums);
            return;
        }
        hub->CoinsSpend(advanced.coinsPrice);
        hub->VexiumsSpend(advanced.vexiumPrice);
        evolve->SubmitAdvancedPerkLevelByType(advanced.type);
        RestartEffect(parts_.upgradeAdvancedAnimator, upgradeAdvancedAnimationRoutine_);
    } else {
        // A bought perk stays bought: another level of it would take a later node of the same perk
        // without its price.
        if (state.basicBought) {
            return;
        }
        // The tutorial's free first perk asks for no coins at all, so a short player still gets it.
        if (!ignorePrice) {
            // An exact balance is enough: 300 coins buy a perk priced 300 and leave 0.
            if (TreeCoins() < levelItem_.price) {
                TreeShortOf(RequiredResource::Coins);
                return;
            }
            hub->CoinsSpend(levelItem_.price);
        }
        evolve->SubmitPerkLevelByType(levelItem_.type);
        RestartEffect(parts_.upgradeAnimator, upgradeAnimationRoutine_);
    }
    // The level has been submitted by now, so this redraw shows the bought look; false keeps the
    // effect just started on screen. The channel is raised last, when the new balance and level
    // are both in place.
    Display(levelItem_, index_, previousLevelItem_, false);
    if (updateBadgesChannel_ != nullptr) {
        updateBadgesChannel_->RaiseEvent(0);
    }
}

// The old timer is stopped first, otherwise it would hide the effect in the middle of the new run.
// The handle comes by reference because the basic and advanced effects each keep their own.
void LevelTreeItemController::RestartEffect(const engine::Ref<engine::GameObject>& effect,
                                            engine::RoutineHandle& routine) {
    StopRoutine(routine);
    routine = StartRoutine(EffectRoutine(effect));
}

// The effect reference is taken by value so that the routine holds its own copy across the wait.
// Real time is used so the effect ends even while game time is paused.
engine::Routine LevelTreeItemController::EffectRoutine(engine::Ref<engine::GameObject> effect) {
    TreeSetShown(effect, true);
    co_await engine::WaitForSecondsRealtime(kUpgradeEffectSeconds);
    TreeSetShown(effect, false);
}

} // namespace vexium
