/*
 * Keeps a list of the increment listeners found at the run's start and passes each level rise on
 * to them. Initialize subscribes the scan to the run's start event, the scan rebuilds the list,
 * and the invoke call walks it; before the first scan the list is empty and nobody is told.
 */
#include "rewards/AugmentIncrementsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "flow/run/RunLifecycle.h"

namespace vexium {

void AugmentIncrementsHandler::Initialize() {
    // A second call must not subscribe again, or the scan would be registered twice.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    RunLifecycle::Current().GameStartEvent.AddListener(this,
                                                       &AugmentIncrementsHandler::FindIOnAugmentIncrement);
}

void AugmentIncrementsHandler::OnDestroy() {
    RunLifecycle::Current().GameStartEvent.RemoveListener(this,
                                                          &AugmentIncrementsHandler::FindIOnAugmentIncrement);
}

void AugmentIncrementsHandler::FindIOnAugmentIncrement() {
    onAugmentIncrements_.clear();
    engine::World& world = GetWorld();
    const engine::SceneHandle active = world.Scenes().ActiveScene().handle;
    for (engine::Component* const component : world.FindObjectsOfType<engine::Component>(true)) {
        if (component->GetGameObject().Scene() != active) {
            continue;
        }
        // The listener interface is separate from the component type, so a runtime cast picks out
        // the components that also implement it.
        if (auto* const listener = dynamic_cast<IOnAugmentIncrement*>(component)) {
            onAugmentIncrements_.emplace_back(engine::Ref<engine::Component>(component), listener);
        }
    }
}

void AugmentIncrementsHandler::InvokeOnAugmentIncrement(AugmentType augmentType, int level) {
    // A listener may change the list (or the scene) while it is told: walk a copy.
    const auto listeners = onAugmentIncrements_;
    for (const auto& [owner, listener] : listeners) {
        // The listener is a raw pointer into the component, so it may be used only while the owner
        // reference still resolves; a component destroyed since the scan is skipped.
        if (owner.Get() != nullptr) {
            listener->OnAugmentIncrement(augmentType, level);
        }
    }
}

} // namespace vexium
