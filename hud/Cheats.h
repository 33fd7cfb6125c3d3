#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"

#include <string>

namespace vexium {

// The developer panel of the menu: operations that change the player's progress through the
// owners of that data, and the god-mode and skip-to-boss switches. Each operation is one button of
// the panel (an operation taking a bool is a pair of buttons, true and false); the panel's view
// calls them, the game never does. All but the reset, tutorial skip, augment test mode, switches and
// weapon unlock play the click first.
class Cheats : public engine::Component {
public:
    static constexpr int kEnergyAdded = 10;
    static constexpr int kEnergyUsed = 5;
    static constexpr int kGems = 1000;
    static constexpr int kVexiums = 10;
    static constexpr int kCoins = 10000;
    static constexpr int kKeys = 5;
    static constexpr int kShards = 15;

    // The panel shown, scrolled to the top, with its switch labels brought up to date.
    void Show();
    void Hide();
    bool IsShown() const;

    void ToggleGodMode();
    void ToggleSkipToBoss();
    // Deletes the cloud document and every preference, resets every progress record but the
    // locations, the account experience, and deletes the tutorial file.
    void ResetData();
    // The tutorial counts as passed (step 10.1).
    void SkipTutorial();
    void ChangeAugmentsTestState(bool isActive);
    // e: +1 account level, else -1 (not below 1).
    void UpdatePlayerLevel(bool e);
    // e: +10 energy, else -5.
    void UpdateEnergy(bool e);
    // The next location opened and made active.
    void UpdateLocation();
    void UpdateGems(bool e);
    void UpdateVexiums(bool e);
    void UpdateCoins(bool e);
    void UpdateLabKeys(bool e);
    void UpdateSecretKeys(bool e);
    // Every weapon one level up.
    void UnlockAllWeapons();
    // 15 shards added to (e) or taken from (not e) every augment type, the slot markers too; then 15
    // shards added to every weapon either way.
    void AddAllShards(bool e);
    // `amount` shards added (e) or taken; logs "Add shard on {type}: {True|False}".
    void EvolveAugment(AugmentType type, bool e, int amount);

    const std::string& GodModeText() const { return godModeText_; }
    const std::string& SkipToBossText() const { return skipToBossText_; }

    // Scene set-up: the panel's scroll view, when it has one.
    void SetScrollRect(engine::ScrollRect& scrollRect) { scrollRect_ = scrollRect; }

private:
    void Click() const;
    void RefreshSwitchLabels();

    engine::Ref<engine::ScrollRect> scrollRect_;
    std::string godModeText_;
    std::string skipToBossText_;
};

} // namespace vexium
