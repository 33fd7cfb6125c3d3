#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "data/evolve/LevelTreeConfigSO.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "menus/evolve/LevelTreeItemController.h"

#include <memory>
#include <optional>
#include <vector>

namespace vexium {

// The evolve page: the tree of perk nodes, one per node of the tree's config, built once when the
// page first starts. The nodes stand in a column from the bottom of the content up, first node
// lowest, so the player climbs the tree; each opening of the page scrolls to the lowest node not yet
// bought. A tap on the page's background closes every tooltip.
class EvolveMenuController : public engine::Component {
public:
    static constexpr double kScrollDelaySeconds = 0.1;
    static constexpr float kScrollSpeed = 3.0f;

    // The page background's button.
    void GlassTapped();

    // The built nodes, in config order.
    const std::vector<engine::Ref<LevelTreeItemController>>& Nodes() const {
        return levelTreeItemControllers_;
    }

    // Scene set-up: the tree, the nodes' parent inside the scroll view, the node template (a
    // LevelTreeItemController on its root) with the height each node takes in the column, and the
    // tooltip channel the nodes share.
    void SetConfigSO(std::shared_ptr<const LevelTreeConfigSO> config) { configSO_ = std::move(config); }
    void SetContent(engine::RectTransform& content) { content_ = content; }
    void SetScrollRect(engine::ScrollRect& scrollRect) { scrollRect_ = scrollRect; }
    void SetLevelItem(engine::Prefab levelItem, float nodeHeight) {
        levelItem_ = std::move(levelItem);
        nodeHeight_ = nodeHeight;
    }
    void SetUpdateTooltipsChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateTooltipsChanel_ = std::move(channel);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void BuildTree();
    void PlaceNode(LevelTreeItemController& node, int index, int count) const;
    engine::Routine ScrollToItemRoutine();

    std::shared_ptr<const LevelTreeConfigSO> configSO_;
    engine::Ref<engine::RectTransform> content_;
    engine::Ref<engine::ScrollRect> scrollRect_;
    engine::Prefab levelItem_;
    float nodeHeight_ = 0.0f;
    std::optional<engine::ObjectPool<LevelTreeItemController>> pool_;
    std::vector<engine::Ref<LevelTreeItemController>> levelTreeItemControllers_;
    std::shared_ptr<IntEventChannelSO> updateTooltipsChanel_;
    engine::RoutineHandle scrollToItemRoutine_;
    engine::RoutineHandle focusAtPointRoutine_;
};

} // namespace vexium
