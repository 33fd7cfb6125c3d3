/*
 * Fills one fatality entry from a list of augments: their icons first, then the name and picture
 * of the fatality found through the first augment. The services are looked up on every call, and a
 * missing view, text or image is skipped on its own.
 */
#include "rewards/FatalityGrid.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/EnumExtensions.h"
#include "powers/model/FatalitiesSpawnService.h"
#include "rewards/CraftFatalityService.h"

namespace vexium {

void FatalityGrid::Render(const std::vector<AugmentType>& augments) {
    // Stops at the shorter list: with two augments and three views, the third view is not touched.
    for (std::size_t i = 0; i < augments.size() && i < augmentViews_.size(); ++i) {
        if (AugmentView* const view = augmentViews_[i].Get()) {
            view->Render(augments[i]);
        }
    }
    const CraftFatalityService* const craft = ServicesContainer::GetService<CraftFatalityService>();
    std::shared_ptr<const FatalityCardsConfigSo> recipe =
        craft != nullptr && !augments.empty() ? craft->GetFatalityConfig(augments.front()) : nullptr;
    // Without a recipe, the config, name and picture stay as they were last set.
    if (!recipe) {
        return;
    }
    fatalityConfig_ = std::move(recipe);
    const FatalityType type = fatalityConfig_->AttachedFatalityType();
    if (engine::Text* const name = nameText_.Get()) {
        name->SetText(EnumExtensions::NameOf(type));
    }
    const FatalitiesSpawnService* const spawn = ServicesContainer::GetService<FatalitiesSpawnService>();
    const FatalitiesRenderContainerSo* const renders =
        spawn != nullptr ? spawn->FatalitiesRenderContainer() : nullptr;
    if (engine::Image* const image = image_.Get();
        image != nullptr && renders != nullptr && renders->ContainsKey(type)) {
        image->SetSpriteId((*renders)[type]);
    }
}

} // namespace vexium
