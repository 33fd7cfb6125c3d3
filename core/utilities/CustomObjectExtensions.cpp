#include "core/utilities/CustomObjectExtensions.h"

namespace vexium {

engine::GameObject* CustomObjectExtensions::InstantiateObject(
    engine::World& world, const engine::Prefab& original, engine::Transform* parent, bool inWorldSpace,
    engine::Vector3 position, engine::Quaternion rotation, bool usePosRotParams) {
    if (!original.IsValid()) {
        return nullptr;
    }
    // The placement is applied inside the build, so the copy's components awake where it stands.
    const engine::Prefab placed(original.Name(), [&](engine::GameObject& root) {
        original.Build(root);
        engine::Transform& transform = root.GetTransform();
        if (usePosRotParams) {
            transform.SetPositionAndRotation(position, rotation);
        } else if (inWorldSpace) {
            transform.SetPositionAndRotation(transform.LocalPosition(), transform.LocalRotation());
        }
    });
    return &world.Instantiate(placed, parent);
}

void CustomObjectExtensions::SmartDestroy(engine::GameObject* objectToDestroy) {
    if (objectToDestroy != nullptr) {
        objectToDestroy->GetWorld().Destroy(*objectToDestroy);
    }
}

void CustomObjectExtensions::SmartDestroy(engine::Component* objectToDestroy) {
    if (objectToDestroy != nullptr) {
        objectToDestroy->GetWorld().Destroy(*objectToDestroy);
    }
}

void CustomObjectExtensions::ClearTransformChildren(engine::Transform& parentTransform) {
    // Destruction waits for the end of the frame, so the child list stays as it is meanwhile.
    for (int i = parentTransform.ChildCount() - 1; i >= 0; --i) {
        SmartDestroy(&parentTransform.GetChild(i).GetGameObject());
    }
}

engine::Transform* CustomObjectExtensions::ConvertObjectToTransform(engine::Object* obj) {
    if (auto* const gameObject = dynamic_cast<engine::GameObject*>(obj)) {
        return &gameObject->GetTransform();
    }
    if (auto* const component = dynamic_cast<engine::Component*>(obj)) {
        return &component->GetTransform();
    }
    return nullptr;
}

} // namespace vexium
