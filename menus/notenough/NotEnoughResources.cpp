/*
 * Shows a prompt with one container for the missing resource and leads on to the store. The
 * GoToShop variants each fix a resource and share one private method, which hides the prompt
 * before it navigates. The references from SetSceneObjects are used by everything else, so that
 * call comes first.
 */
#include "menus/notenough/NotEnoughResources.h"

#include "core/utilities/SceneObjectHelpers.h"
#include "flow/playback/AudioManager.h"
#include "menus/NavigationController.h"

#include <stdexcept>
#include <utility>

namespace vexium {

void NotEnoughResources::SetSceneObjects(SceneObjects objects) {
    scene_ = std::move(objects);
    // Has to follow the move, since it hides the container through the newly stored reference.
    SetShown(scene_.mainContainer, false);
}

void NotEnoughResources::SetNavigationController(NavigationController& navigation) {
    navigationController_ = navigation;
}

bool NotEnoughResources::IsShown() const {
    const engine::GameObject* const main = scene_.mainContainer.Get();
    return main != nullptr && main->ActiveSelf();
}

void NotEnoughResources::Show(RequiredResource type) {
    // Checked before any sound or change of the scene, so a rejected value leaves the prompt
    // exactly as it was.
    switch (type) {
    case RequiredResource::Coins:
    case RequiredResource::Gems:
    case RequiredResource::Shards:
    case RequiredResource::Vexiums:
        break;
    default:
        throw std::out_of_range("type");
    }
    AudioManager::PlayClick();
    SetShown(scene_.mainContainer, true);
    // All four containers are set on each call, which turns off the one a previous Show left on.
    SetShown(scene_.coinsContainer, type == RequiredResource::Coins);
    SetShown(scene_.gemsContainer, type == RequiredResource::Gems);
    SetShown(scene_.shardsContainer, type == RequiredResource::Shards);
    SetShown(scene_.vexiumsContainer, type == RequiredResource::Vexiums);
}

void NotEnoughResources::Hide() {
    AudioManager::PlayClick();
    SetShown(scene_.mainContainer, false);
}

void NotEnoughResources::GoToShop(RequiredResource type) {
    // Hide also plays the click, so none is played here. The prompt closes even when no navigation
    // controller is set.
    Hide();
    if (NavigationController* const navigation = navigationController_.Get()) {
        navigation->GoToStoreResources(type);
    }
}

void NotEnoughResources::GoToShopCoins() {
    GoToShop(RequiredResource::Coins);
}

void NotEnoughResources::GoToShopShards() {
    GoToShop(RequiredResource::Shards);
}

void NotEnoughResources::GoToShopGems() {
    GoToShop(RequiredResource::Gems);
}

} // namespace vexium
