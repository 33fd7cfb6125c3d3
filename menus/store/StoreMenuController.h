#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "menus/RequiredResource.h"

#include <memory>
#include <optional>
#include <vector>

namespace vexium {

class DailyShop;
class StoreCoinsController;
class StoreGachaComboController;
class StoreGachaController;

// The store page: its panels (the coin packs, the boxes, the combos and the daily shop), refreshed
// together after every purchase and on every raise of the badge channel, and its sections, which it
// scrolls to when the player is sent to the one that sells a missing resource. While the tutorial
// teaches the first box (stage 2) the offers that would distract from it are hidden.
class StoreMenuController : public engine::Component {
public:
    static constexpr double kScrollDelaySeconds = 0.1;
    static constexpr float kScrollSpeed = 3.0f;

    // The section of shards, of gems, or of coins and Vexium.
    static int SectionIndex(RequiredResource type);

    // Refreshes the four panels.
    void UpdateStore();

    // Scrolls, after a short wait, to the section that sells `type`; a page without sections stays
    // where it is.
    void ScrollToResource(RequiredResource type);

    // The resource of the last scroll asked for; nothing before the first.
    std::optional<RequiredResource> LastScrollRequest() const { return lastScrollRequest_; }

    // Scene set-up: the page's scroll view and its sections, by section index.
    void SetScrollRect(engine::ScrollRect& scrollRect) { scrollRect_ = scrollRect; }
    void SetStoreContainers(std::vector<engine::Ref<engine::GameObject>> containers) {
        storeContainers_ = std::move(containers);
    }

    struct Panels {
        engine::Ref<StoreCoinsController> storeCoins;
        engine::Ref<StoreGachaController> storeGacha;
        engine::Ref<StoreGachaComboController> storeComboGacha;
        engine::Ref<DailyShop> dailyShop;
    };
    void SetPanels(Panels panels);
    // The sections hidden while the tutorial teaches the first box.
    void SetTutorialHiddenSections(std::vector<engine::Ref<engine::GameObject>> sections) {
        tutorialHiddenSections_ = std::move(sections);
    }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ScrollRoutine(int section);
    void CheckBadges(int value);

    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    Panels panels_;
    std::vector<engine::Ref<engine::GameObject>> tutorialHiddenSections_;

    engine::Ref<engine::ScrollRect> scrollRect_;
    std::vector<engine::Ref<engine::GameObject>> storeContainers_;
    engine::RoutineHandle scrollRoutine_;
    engine::RoutineHandle focusRoutine_;
    std::optional<RequiredResource> lastScrollRequest_;
};

} // namespace vexium
