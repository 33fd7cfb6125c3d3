#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "core/services/SingletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "flow/MenuPopupSequence.h"

#include <memory>
#include <utility>

namespace vexium {

// The single-instance component of the menu scene: hides the menu when a run starts and, back from
// a cleared run, shows it again, pays the run's coins (and, above account level 3, its Vexium) into
// the wallet and starts the end-of-run popup sequence.
class MenuManager : public SingletonComponent<MenuManager> {
public:
    // Back from a cleared run with its result; isDoubleCoins is not used (the coins come doubled).
    void PrepareMenu(bool hasPlayerWon, bool hasQuit, int newExperienceGained, int newVexiumsGained,
                     int newCoinsGained, bool hasShardsRewards, int narrativeIndex, bool isNewLocation,
                     bool isPiggy, bool isDoubleCoins);
    // Stops the menu music and hides the menu's root interface.
    void DisableMenu();
    // The popup sequencer's launch step; for scene bindings (the start-up calls the sequencer itself).
    void GameLaunched();

    // The menu's popup sequencer; nullptr when the scene has none.
    MenuPopupSequence* GetPopUpDisplayController() const { return popUpDisplayController_.Get(); }

    // Scene set-up.
    void SetMainMenuUI(engine::GameObject& mainMenuUI) { mainMenuUI_ = mainMenuUI; }
    void SetPopUpDisplayController(MenuPopupSequence& controller) { popUpDisplayController_ = controller; }
    void SetOnShardsValueChangedChannel(std::shared_ptr<IntEventChannelSO> channel) {
        onShardsValueChangedChannel_ = std::move(channel);
    }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }

protected:
    MenuManager& GetCurrentInstance() override { return *this; }

private:
    engine::Ref<engine::GameObject> mainMenuUI_;
    engine::Ref<MenuPopupSequence> popUpDisplayController_;
    std::shared_ptr<IntEventChannelSO> onShardsValueChangedChannel_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
};

} // namespace vexium
