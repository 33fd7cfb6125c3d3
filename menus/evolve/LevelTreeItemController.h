#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "data/evolve/LevelTreeConfigSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/evolve/LevelTreeLooks.h"
#include "menus/evolve/LevelTreeNodeState.h"
#include "tutorial/TutorialTriggerEvent.h"

#include <memory>

namespace vexium {

// One node of the evolve tree: its basic perk for coins and, when the node carries one, an advanced
// perk for coins and Vexium together. A tap on a perk opens the node's tooltip (name, description,
// bonus, required level and price), whose button buys it; the tooltip channel keeps at most one
// tooltip open over the whole tree. While the tutorial teaches the tree (step 4.1 or 4.2) the first
// node is lifted over the tutorial's shade and a tap on it takes its perk without spending coins.
class LevelTreeItemController : public engine::Component {
public:
    static constexpr int kSortingOrder = 301;
    static constexpr int kLiftedSortingOrder = 4100;
    static constexpr float kBasicTooltipX = -185.0f;
    static constexpr float kAdvancedTooltipX = 222.0f;
    static constexpr double kUpgradeEffectSeconds = 0.8;

    // The node's scene objects, from its template.
    struct Parts {
        engine::Ref<engine::Canvas> canvas;
        engine::Ref<engine::GameObject> tutorialHand;
        engine::Ref<engine::Text> levelText;
        engine::Ref<engine::Image> leftBar;
        engine::Ref<engine::Image> perkIcon;
        engine::Ref<engine::Image> backIcon;
        engine::Ref<engine::Image> bottomBar;
        engine::Ref<engine::GameObject> advancedPerkContainer;
        engine::Ref<engine::Image> advancedPerkIcon;
        engine::Ref<engine::Image> advancedBackIcon;
        // The tooltip; its local x moves to the perk it shows.
        engine::Ref<engine::GameObject> tooltip;
        engine::Ref<engine::GameObject> tooltipButton;
        engine::Ref<engine::Text> requiredLevelText;
        engine::Ref<engine::Text> tooltipButtonPrice;
        engine::Ref<engine::Text> tooltipButtonPriceVexium;
        // The Vexium price with its icon.
        engine::Ref<engine::GameObject> vexiumPriceBlock;
        engine::Ref<engine::Text> tooltipPerkName;
        engine::Ref<engine::Text> tooltipPerkStatMultiplier;
        engine::Ref<engine::Text> tooltipPerkDescription;
        engine::Ref<engine::GameObject> badge;
        engine::Ref<engine::GameObject> advancedBadge;
        engine::Ref<engine::GameObject> upgradeAnimator;
        engine::Ref<engine::GameObject> upgradeAdvancedAnimator;
    };

    // Draws the node for `record`, the `index`-th of the tree, after `previous` (an empty record
    // before the first). `updateBadges` also stops the node's upgrade effects.
    void Display(const LevelItem& record, int index, const LevelItem& previous, bool updateBadges);

    // The node's two perk buttons.
    void OnPerkClick();
    void OnAdvancedPerkClick();
    // The tooltip's buy button (`ignorePrice` false), and the tutorial's free first perk (true).
    // Short of coins (checked first) or of Vexium it opens the not-enough prompt and changes nothing.
    void PurchasePerk(bool ignorePrice);

    // The tree's state of this node, read from the player's records.
    LevelTreeNodeState State() const;
    int Index() const { return index_; }
    bool TooltipShowsAdvanced() const { return isAdvanced_; }

    // Scene set-up.
    void SetParts(Parts parts) { parts_ = std::move(parts); }
    void SetLooks(LevelTreeLooks looks) { looks_ = std::move(looks); }
    void SetTutorialEvent(std::shared_ptr<TutorialTriggerEvent> channel) {
        tutorialEvent_ = std::move(channel);
    }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }
    void SetUpdateTooltipsChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateTooltipsChanel_ = std::move(channel);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckBadges(int value);
    void OnTooltipsChanged(int index);
    void ShowBasicTooltip();
    void ShowAdvancedTooltip();
    void OpenTooltip();
    void MoveTooltipTo(float x);
    bool IsTutorialNode() const;
    int AccountLevel() const;
    void RestartEffect(const engine::Ref<engine::GameObject>& effect, engine::RoutineHandle& routine);
    engine::Routine EffectRoutine(engine::Ref<engine::GameObject> effect);

    Parts parts_;
    LevelTreeLooks looks_;
    std::shared_ptr<TutorialTriggerEvent> tutorialEvent_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    std::shared_ptr<IntEventChannelSO> updateTooltipsChanel_;
    LevelItem levelItem_;
    LevelItem previousLevelItem_;
    int index_ = 0;
    bool isAdvanced_ = false;
    TreePerks type_{};
    int level_ = 0;
    engine::RoutineHandle upgradeAnimationRoutine_;
    engine::RoutineHandle upgradeAdvancedAnimationRoutine_;
};

} // namespace vexium
