#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "data/evolve/LevelTreeConfigSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "menus/MenuPageIndex.h"
#include "menus/RequiredResource.h"
#include "menus/header/GemsDisplay.h"
#include "menus/store/StoreMenuController.h"
#include "tutorial/TutorialTriggerEvent.h"

#include <array>
#include <memory>
#include <string>

namespace vexium {

// The menu's bottom bar: shows one of the five pages at a time (store, weaponry, home, evolve,
// trials), marks the pressed bar button, keeps the evolve and trials buttons locked below their
// account levels and shows the red dots of the store, weaponry and evolve buttons. Each return to
// the menu opens the home page.
//
// A page the player opens saves progress to the cloud and tells the tutorial (codes 21, 32 and 41
// for the store, weaponry and evolve); the tutorial in turn lifts one bar button above its shade.
class NavigationController : public engine::Component {
public:
    static constexpr int kIsPressedHash = engine::Animator::StringToHash("isPressed");
    static constexpr double kPageSwitchDelaySeconds = 0.02;
    static constexpr int kEvolveLevel = 5;
    static constexpr int kTrialsLevel = 6;
    // The bar buttons' drawing order, and the order that lifts one above the tutorial's shade.
    static constexpr int kButtonSortingOrder = 563;
    static constexpr int kLiftedSortingOrder = 4100;

    // The tutorial code raised when the player opens a page; 0 for none.
    static int TriggerCodeOf(int pageIndex);

    // A bar button.
    void ChangePage(int pageIndex);
    // The store page, scrolled to the section that sells `type`.
    void GoToStoreResources(RequiredResource type);
    // The badge update channel's listener; the value is ignored.
    void CheckBadgesStatus(int val);
    // The tutorial trigger channel's listener.
    void CycleTutorial(const void* sender, int e);
    // Starts the switch to a page; a second switch within its short wait replaces it.
    void UpdatePages(int pageIndex);

    // The evolve badge's rule: some node of the tree whose basic or advanced perk can be bought now.
    bool IsAtLeastOneLevelTreeAvailableToUpgrade() const;
    // `previousLevelItem` is ignored for the first node (index 0).
    bool CheckLevelTreeItemBadgesStatus(const LevelItem& item, int index,
                                        const LevelItem& previousLevelItem) const;

    // The page shown now; the home page before the first switch.
    int ShownPage() const { return shownPage_; }
    bool ShouldScrollToResource() const { return shouldScrollToResource_; }

    // One locked bar button: the button, its picture, the "unlocks at" text and the picture it
    // shows once open.
    struct LockedButton {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::GameObject> unlockText;
        std::string sprite;
    };

    // Scene set-up.
    void SetStoreMenuController(StoreMenuController& store) { storeMenuController_ = store; }
    void SetGemsDisplay(GemsDisplay& gems) { gemsDisplay_ = gems; }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }
    void SetTutorialEvent(std::shared_ptr<TutorialTriggerEvent> channel) {
        tutorialEvent_ = std::move(channel);
    }
    // The evolve tree; without one the tree the evolve perks' owner holds is asked.
    void SetConfigSO(std::shared_ptr<const LevelTreeConfigSO> config) { configSO_ = std::move(config); }
    void SetPage(int pageIndex, engine::GameObject& page, engine::Animator& actionButton);
    void SetBadges(engine::GameObject& store, engine::GameObject& weaponry, engine::GameObject& evolve) {
        storeBadge_ = store;
        weaponryBadge_ = weaponry;
        evolveBadge_ = evolve;
    }
    void SetButtonCanvases(engine::Canvas& store, engine::Canvas& weaponry, engine::Canvas& evolve) {
        storeButtonCanvas_ = store;
        weaponryButtonCanvas_ = weaponry;
        evolveButtonCanvas_ = evolve;
    }
    void SetEvolveLock(LockedButton lock) { evolve_ = std::move(lock); }
    void SetTrialsLock(LockedButton lock) { trials_ = std::move(lock); }
    void SetLockSprite(std::string sprite) { lockSprite_ = std::move(sprite); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SetActivePageRoutine(int pageIndex);
    void ApplyEvolveLock();
    void ApplyTrialsLock();
    void ApplyLock(LockedButton& lock, int requiredLevel);
    int PlayerLevel() const;
    const LevelTreeConfigSO* TreeConfig() const;
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    static void SetButtonOrder(const engine::Ref<engine::Canvas>& canvas, int order);

    engine::Ref<StoreMenuController> storeMenuController_;
    engine::Ref<GemsDisplay> gemsDisplay_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    std::shared_ptr<TutorialTriggerEvent> tutorialEvent_;
    std::shared_ptr<const LevelTreeConfigSO> configSO_;
    std::array<engine::Ref<engine::GameObject>, MenuPageIndex::Count> pages_;
    std::array<engine::Ref<engine::Animator>, MenuPageIndex::Count> actionButtons_;
    engine::Ref<engine::GameObject> storeBadge_;
    engine::Ref<engine::GameObject> weaponryBadge_;
    engine::Ref<engine::GameObject> evolveBadge_;
    engine::Ref<engine::Canvas> storeButtonCanvas_;
    engine::Ref<engine::Canvas> weaponryButtonCanvas_;
    engine::Ref<engine::Canvas> evolveButtonCanvas_;
    LockedButton evolve_;
    LockedButton trials_;
    std::string lockSprite_;
    engine::RoutineHandle setActivePageRoutine_;
    bool shouldScrollToResource_ = false;
    RequiredResource requiredResource_ = RequiredResource::Coins;
    int shownPage_ = MenuPageIndex::Home;
};

} // namespace vexium
