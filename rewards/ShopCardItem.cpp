/*
 * Hides a shop card when another one is chosen, and supplies the tier colours. The channel and the
 * objects come through SetSceneObjects, which must precede the first enable: OnEnable subscribes
 * only if the channel is already there.
 */
#include "rewards/ShopCardItem.h"

#include "core/utilities/ArgumentException.h"
#include "engine/core/GameObject.h"
#include "rewards/CardSynergyDependenciesController.h"

namespace vexium {

namespace {

// Scales bytes to the engine's 0 to 1 range, so 126 becomes about 0.494.
constexpr engine::Color FromBytes(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1.0f};
}

} // namespace

engine::Color ShopCardItem::GetColor(ItemTier itemTier) {
    switch (itemTier) {
    case ItemTier::Common:
        return FromBytes(255, 255, 255);
    case ItemTier::Rare:
        return FromBytes(126, 227, 1);
    case ItemTier::Epic:
        return FromBytes(202, 55, 233);
    case ItemTier::Legendary:
        return FromBytes(251, 218, 9);
    }
    // Reached only by a value outside the four cases, such as one cast from a bad number.
    throw ArgumentOutOfRangeException("itemTier", static_cast<long long>(itemTier), "Unknown item tier");
}

void ShopCardItem::Awake() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    if (CardSynergyDependenciesController* const dependencies =
            scene_.cardSynergyDependenciesController.Get()) {
        dependencies->ShowDependenceCells();
    }
}

void ShopCardItem::OnEnable() {
    if (scene_.cardSelected) {
        scene_.cardSelected->event.AddListener(this, &ShopCardItem::OnCardSelected);
    }
}

void ShopCardItem::OnDisable() {
    if (scene_.cardSelected) {
        scene_.cardSelected->event.RemoveListener(this, &ShopCardItem::OnCardSelected);
    }
}

void ShopCardItem::OnCardSelected(const void* /*sender*/, const std::shared_ptr<ShopCardSO>& /*card*/) {
    // The event's card is not compared; the flag alone decides, so SetSelected(true) has to come
    // before the event is raised.
    if (isSelected_) {
        return;
    }
    if (engine::GameObject* const container = scene_.container.Get()) {
        container->SetActive(false);
    }
}

} // namespace vexium
