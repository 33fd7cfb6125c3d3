#pragma once

#include "core/channels/EventCardSelected.h"
#include "core/types/ItemTier.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

#include <memory>
#include <utility>

namespace vexium {

class CardSynergyDependenciesController;
struct ShopCardSO;

// A card of the older card shop: when it first wakes its synergy dependence cells are shown, and
// while it is enabled a card chosen in the shop hides it unless it is the chosen one.
class ShopCardItem : public engine::Component {
public:
    // The tier colours of augment names in a run's cards: Common white, Rare (126, 227, 1), Epic
    // (202, 55, 233), Legendary (251, 218, 9), all opaque. Any other value throws
    // ArgumentOutOfRangeException naming "itemTier".
    static engine::Color GetColor(ItemTier itemTier);

    struct SceneObjects {
        std::shared_ptr<EventCardSelected> cardSelected;
        engine::Ref<CardSynergyDependenciesController> cardSynergyDependenciesController;
        std::shared_ptr<ShopCardSO> card;
        engine::Ref<engine::GameObject> container;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    void SetSelected(bool selected) { isSelected_ = selected; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCardSelected(const void* sender, const std::shared_ptr<ShopCardSO>& card);

    SceneObjects scene_;
    bool initialized_ = false;
    bool isSelected_ = false;
};

} // namespace vexium
