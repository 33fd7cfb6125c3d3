/*
 * Builds the evolve page's column of nodes from the tree's config and scrolls it to the first node
 * whose basic perk is not bought. Awake prepares a pool that creates and recycles nodes, Start
 * fills the column from it, and OnEnable starts a delayed scroll that reads the built nodes. Awake
 * has to run before the build, which uses the pool without checking that it exists.
 */
#include "menus/evolve/EvolveMenuController.h"

#include "core/ui/ScrollViewFocusFunctions.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace vexium {

// With no content to hang nodes under, create returns null, and BuildTree stops at the first null
// node.
void EvolveMenuController::Awake() {
    engine::ObjectPool<LevelTreeItemController>::Actions actions;
    actions.create = [this]() -> LevelTreeItemController* {
        engine::RectTransform* const content = content_.Get();
        if (content == nullptr) {
            return nullptr;
        }
        engine::Transform& parent = content->GetGameObject().GetTransform();
        engine::GameObject& node =
            GetWorld().Instantiate(levelItem_, parent.Position(), engine::Quaternion::Identity(), &parent);
        return node.GetComponent<LevelTreeItemController>();
    };
    actions.onGet = [](LevelTreeItemController& node) { node.GetGameObject().SetActive(true); };
    actions.onRelease = [](LevelTreeItemController& node) { node.GetGameObject().SetActive(false); };
    actions.onDestroy = [this](LevelTreeItemController& node) { GetWorld().Destroy(node.GetGameObject()); };
    pool_.emplace(std::move(actions));
}

void EvolveMenuController::Start() {
    BuildTree();
}

// Clear runs before the old nodes are released, so those go back into an emptied pool and can
// serve the new build.
void EvolveMenuController::BuildTree() {
    pool_->Clear();
    for (const engine::Ref<LevelTreeItemController>& built : levelTreeItemControllers_) {
        if (LevelTreeItemController* const node = built.Get()) {
            pool_->Release(*node);
        }
    }
    levelTreeItemControllers_.clear();
    if (configSO_ == nullptr) {
        return;
    }
    const std::vector<LevelItem>& items = configSO_->levelItems;
    const int count = static_cast<int>(items.size());
    if (engine::RectTransform* const content = content_.Get()) {
        // One node's height more above the top node, where its tooltip opens.
        content->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical,
                                           nodeHeight_ * static_cast<float>(count + 1));
    }
    const LevelItem none;
    for (int i = 0; i < count; ++i) {
        LevelTreeItemController* const node = pool_->Get();
        if (node == nullptr) {
            return;
        }
        PlaceNode(*node, i, count);
        node->Display(items[static_cast<std::size_t>(i)], i,
                      i == 0 ? none : items[static_cast<std::size_t>(i - 1)], true);
        // Later nodes go first among the children: the first node, lowest, draws last, so an open
        // tooltip lies over the nodes above it.
        node->GetGameObject().GetTransform().SetAsFirstSibling();
        levelTreeItemControllers_.emplace_back(node);
    }
}

// The position runs from the content's bottom centre to the node's middle, hence the half: with a
// height of 200, node 0 sits at 100 and node 1 at 300.
void EvolveMenuController::PlaceNode(LevelTreeItemController& node, int index, int /*count*/) const {
    engine::RectTransform& rect = engine::EnsureRectTransform(node.GetGameObject());
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0.0f, nodeHeight_ * (static_cast<float>(index) + 0.5f)});
}

void EvolveMenuController::OnEnable() {
    StopRoutine(scrollToItemRoutine_);
    scrollToItemRoutine_ = StartRoutine(ScrollToItemRoutine());
}

engine::Routine EvolveMenuController::ScrollToItemRoutine() {
    // On the page's first opening the nodes may not exist yet; the wait leaves time for the build,
    // and an empty list ends the routine.
    co_await engine::WaitForSeconds(kScrollDelaySeconds);
    if (levelTreeItemControllers_.empty()) {
        co_return;
    }
    engine::Vector2 point;
    for (const engine::Ref<LevelTreeItemController>& built : levelTreeItemControllers_) {
        LevelTreeItemController* const node = built.Get();
        if (node == nullptr || node->State().basicBought) {
            continue;
        }
        const engine::RectTransform& rect = engine::EnsureRectTransform(node->GetGameObject());
        const engine::RectTransform* const content = content_.Get();
        const float halfWidth = content != nullptr ? content->Rect().width * 0.5f : 0.0f;
        // Anchored x counts from the content's centre, so half the width turns it into a distance
        // from the left edge: width 1000, height 200 and node 2 give (500, 500).
        point = rect.AnchoredPosition() + engine::Vector2{halfWidth, 0.0f};
        break;
    }
    StopRoutine(focusAtPointRoutine_);
    engine::ScrollRect* const scrollRect = scrollRect_.Get();
    // A zero point means no unbought node was found, so a fully bought tree is not scrolled.
    if (scrollRect != nullptr && (point.x != 0.0f || point.y != 0.0f)) {
        focusAtPointRoutine_ =
            StartRoutine(ScrollViewFocusFunctions::FocusAtPointRoutine(*scrollRect, point, kScrollSpeed));
    }
}

// Node indexes start at 0, so -1 matches none of them and each listening node hides its tooltip.
void EvolveMenuController::GlassTapped() {
    if (updateTooltipsChanel_ != nullptr) {
        updateTooltipsChanel_->RaiseEvent(-1);
    }
}

} // namespace vexium
