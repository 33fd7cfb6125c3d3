#pragma once

#include "core/channels/EventCardSelected.h"
#include "core/channels/EventLevelUp.h"
#include "core/events/IObserverEvent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "rewards/PowerUpCardType.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vexium {

// A card chosen in the older card shop, and how often.
struct SelectedCard {
    PowerUpCardType cardType = PowerUpCardType::AdrenalineShot;
    std::string title;
    int pickedTimes = 0;
    int maxPickable = 0;
    std::string sprite;
};

// A card joined the older shop's list.
class OnCardsCollectionChangedEvent : public IObserverEvent {
public:
    explicit OnCardsCollectionChangedEvent(SelectedCard addedCard) : addedCard_(std::move(addedCard)) {}
    const SelectedCard& AddedCard() const { return addedCard_; }

private:
    SelectedCard addedCard_;
};

// The older card shop: each level-up pauses the run and shows the shop for as many choices; each
// chosen card (raised on the card channel) shows the next choice or, after the last, closes the shop
// a second later. The game's runs use the level-up pick instead and do not place this shop. It holds
// at most one step of the run's pause and gives it back when it closes and whenever it is switched
// off or the run ends, so a shop left open cannot keep a run paused.
class InGameShopController : public engine::Component {
public:
    static constexpr float OpenDelay = 0.5f;
    static constexpr float CloseDelay = 1.0f;

    struct SceneObjects {
        std::shared_ptr<EventLevelUp> levelUpEvent;
        std::shared_ptr<EventCardSelected> cardSelected;
        engine::Ref<engine::GameObject> shopUI;
        engine::Ref<engine::GameObject> selectButton;
        engine::Ref<engine::GameObject> descriptionText;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    void OnLevelUp(const void* sender, int levels);
    void OnCardSelected(const void* sender, const std::shared_ptr<ShopCardSO>& card);
    // The choice shown again with one more to go, without counting an appearance.
    void Refresh();

    bool ScreenEnabled() const { return screenEnabled_; }
    int DisplayTimes() const { return displayTimes_; }
    int LevelCounter() const { return levelCounter_; }
    std::vector<SelectedCard> selectedCards;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Display(int amount, bool logEvent);
    engine::Routine OpenRoutine();
    engine::Routine CloseRoutine();
    void PopPause();
    void OnGameFinished();

    SceneObjects scene_;
    int displayTimes_ = 0;
    bool isRefreshPressed_ = false;
    int amountIncome_ = 0;
    engine::RoutineHandle openRoutine_;
    engine::RoutineHandle closeRoutine_;
    bool screenEnabled_ = false;
    bool pausePushed_ = false;
    int levelCounter_ = 0;
};

} // namespace vexium
