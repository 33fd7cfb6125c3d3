#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "menus/RequiredResource.h"

namespace vexium {

class NavigationController;

// The prompt an upgrade opens when the player lacks coins, gems, shards or Vexium: it names what is
// missing and leads to the store section that sells it (Vexium is not sold there).
class NotEnoughResources : public SingletonComponent<NotEnoughResources> {
public:
    struct SceneObjects {
        engine::Ref<engine::GameObject> mainContainer;
        engine::Ref<engine::GameObject> coinsContainer;
        engine::Ref<engine::GameObject> gemsContainer;
        engine::Ref<engine::GameObject> shardsContainer;
        engine::Ref<engine::GameObject> vexiumsContainer;
    };
    // Scene set-up; the prompt starts hidden.
    void SetSceneObjects(SceneObjects objects);
    void SetNavigationController(NavigationController& navigation);

    // Throws std::out_of_range naming "type" for a value outside the four resources.
    void Show(RequiredResource type);
    void Hide();
    void GoToShopCoins();
    void GoToShopShards();
    void GoToShopGems();

    bool IsShown() const;

protected:
    NotEnoughResources& GetCurrentInstance() override { return *this; }

private:
    void GoToShop(RequiredResource type);

    SceneObjects scene_;
    engine::Ref<NavigationController> navigationController_;
};

} // namespace vexium
