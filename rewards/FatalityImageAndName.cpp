/*
 * Shows the fatality of an augment's recipe under a mask that doubles as the component's state: no
 * separate flag exists, and Darkened reads the mask object itself. Rendering sets the mask as
 * asked, the animation routine lifts it and puts it back, and disabling the component puts it back
 * too.
 */
#include "rewards/FatalityImageAndName.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/EnumExtensions.h"
#include "powers/model/FatalitiesSpawnService.h"
#include "rewards/CraftFatalityService.h"

namespace vexium {

void FatalityImageAndName::SetMask(bool shown) {
    if (engine::GameObject* const mask = darkenedMask_.Get()) {
        mask->SetActive(shown);
    }
}

// Without a mask object the answer is false, since nothing covers the picture.
bool FatalityImageAndName::Darkened() const {
    const engine::GameObject* const mask = darkenedMask_.Get();
    return mask != nullptr && mask->ActiveSelf();
}

void FatalityImageAndName::RenderFatalityImageAndName(AugmentType augment, bool isDisabledByDefault) {
    // Set before the recipe is looked up, so the mask follows the argument even when no recipe is
    // found and the old picture and name remain.
    SetMask(isDisabledByDefault);
    const CraftFatalityService* const craft = ServicesContainer::GetService<CraftFatalityService>();
    const std::shared_ptr<const FatalityCardsConfigSo> recipe =
        craft != nullptr ? craft->GetFatalityConfig(augment) : nullptr;
    if (!recipe) {
        return;
    }
    const FatalityType type = recipe->AttachedFatalityType();
    if (engine::Image* const image = image_.Get()) {
        const FatalitiesSpawnService* const spawn = ServicesContainer::GetService<FatalitiesSpawnService>();
        const FatalitiesRenderContainerSo* const renders =
            spawn != nullptr ? spawn->FatalitiesRenderContainer() : nullptr;
        if (renders != nullptr && renders->ContainsKey(type)) {
            image->SetSpriteId((*renders)[type]);
        }
    }
    if (engine::Text* const name = nameText_.Get()) {
        name->SetColor(isDisabledByDefault ? disabledTextColor : activeTextColor);
        name->SetText(EnumExtensions::NameOf(type));
    }
}

engine::Routine FatalityImageAndName::PlayFatalityAnimation() {
    SetMask(false);
    if (engine::Animator* const animator = fatalityAnimator_.Get()) {
        animator->SetTrigger(FatalityTrigger);
    }
    // The level-up pick awaits this routine while it holds the run's pause, so the wait must not
    // depend on game time.
    co_await engine::WaitForSecondsRealtime(fatalityAnimationLength);
    SetMask(true);
}

void FatalityImageAndName::OnDisable() {
    SetMask(true);
}

} // namespace vexium
