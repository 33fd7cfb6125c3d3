#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "rewards/AugmentOrFatalityTooltip.h"

namespace vexium {

// The press-and-hold trigger of one gain entry: pressing moves the shared tooltip to the entry's
// chosen place (default, left or right) and fills it, releasing hides it. An entry the list has not
// initialised has no tooltip and does nothing.
class TooltipCaller : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
public:
    // Binds the shared tooltip and chooses the default place.
    void Init(AugmentOrFatalityTooltip& tooltip);
    void SetTooltipLeft();
    void SetToolTipRight();

    // Moves the tooltip to the chosen place; the kinds of entry fill it after.
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    engine::GameObject* PlacePointToUse() const { return placePointToUse_.Get(); }

    // Scene set-up: the three places, under the entry.
    void SetPlacePoints(engine::GameObject& placePoint, engine::GameObject& placePointLeft,
                        engine::GameObject& placePointRight) {
        placePoint_ = placePoint;
        placePointLeft_ = placePointLeft;
        placePointRight_ = placePointRight;
    }

protected:
    AugmentOrFatalityTooltip* Tooltip() const { return augmentOrFatalityTooltip_.Get(); }

private:
    engine::Ref<engine::GameObject> placePoint_;
    engine::Ref<engine::GameObject> placePointLeft_;
    engine::Ref<engine::GameObject> placePointRight_;
    engine::Ref<AugmentOrFatalityTooltip> augmentOrFatalityTooltip_;
    engine::Ref<engine::GameObject> placePointToUse_;
};

} // namespace vexium
