/*
 * Supplies the pooling and layout steps for reward icons. The caller owns both the pool and the
 * list of shown icons, and because that list holds references, each function checks that an icon
 * still exists before using it.
 */
#include "popups/RewardIconPool.h"

#include "core/pooling/TemplatePoolActions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "popups/RewardPopUpReward.h"

#include <algorithm>

namespace vexium {

engine::ObjectPool<RewardPopUpReward>::Actions
RewardIconPoolActions(engine::World& world, const engine::Ref<engine::GameObject>& center,
                      const engine::Prefab& rewardTemplate) {
    return TemplatePoolActions<RewardPopUpReward>(world, center, rewardTemplate);
}

std::vector<const RewardPopUpReward*>
LiveRewardIcons(const std::vector<engine::Ref<RewardPopUpReward>>& shown) {
    std::vector<const RewardPopUpReward*> live;
    for (const engine::Ref<RewardPopUpReward>& icon : shown) {
        // The result holds plain pointers, good only while the icons exist, so it should not be
        // stored.
        if (const RewardPopUpReward* const existing = icon.Get()) {
            live.push_back(existing);
        }
    }
    return live;
}

void ReleaseRewardIcons(engine::ObjectPool<RewardPopUpReward>& pool,
                        std::vector<engine::Ref<RewardPopUpReward>>& shown) {
    for (const engine::Ref<RewardPopUpReward>& icon : shown) {
        if (RewardPopUpReward* const live = icon.Get()) {
            pool.Release(*live);
        }
    }
    // Clearing the list keeps a second call from releasing the same icons again.
    shown.clear();
}

void ArrangeRewardIcons(const std::vector<engine::Ref<RewardPopUpReward>>& shown, RewardIconGrid grid) {
    const int count = static_cast<int>(shown.size());
    // Rounds up, so perRow must be at least 1. Six icons at four per row give (6 + 3) / 4 = 2
    // rows.
    const int rows = (count + grid.perRow - 1) / grid.perRow;
    int index = 0;
    for (const engine::Ref<RewardPopUpReward>& icon : shown) {
        const int row = index / grid.perRow;
        // The last row may be shorter and is centred on its own count. With spacing 200 and row
        // spacing 250, the sixth of six icons lands at x = (1 - 0.5) x 200 = 100, y = (0.5 - 1) x
        // 250 = -125.
        const int inRow = std::min(grid.perRow, count - row * grid.perRow);
        const float x =
            (static_cast<float>(index % grid.perRow) - static_cast<float>(inRow - 1) * 0.5f) * grid.spacing;
        const float y = (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * grid.rowSpacing;
        if (RewardPopUpReward* const live = icon.Get()) {
            if (engine::RectTransform* const rect =
                    live->GetGameObject().GetComponent<engine::RectTransform>()) {
                rect->SetAnchoredPosition({x, y});
            }
        }
        // Advances for a destroyed icon too, so its place stays empty and the others keep theirs.
        ++index;
    }
}

} // namespace vexium
