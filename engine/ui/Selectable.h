#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Graphic;

// Base of the elements the player operates (buttons, toggles).
class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable, active and enabled, and allowed by every canvas group above it.
    bool IsInteractable() const;

    // The graphic that shows the element's state; by default the first graphic on its object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
};

} // namespace engine
