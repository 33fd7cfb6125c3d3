#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::Resolve(GetGameObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
}

Graphic* Selectable::TargetGraphic() const {
    if (targetGraphic_.WasAssigned()) {
        return targetGraphic_.Get();
    }
    return GetComponent<Graphic>();
}

} // namespace engine
