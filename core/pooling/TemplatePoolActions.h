#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

namespace vexium {

// How a screen's pool of rows or icons makes and lets go of them: one is made from the template
// under the parent, shows when taken, hides when handed back, and is destroyed when the pool lets it
// go. The parent and template are read when one is made, so they must live as long as the pool
// (members of the same screen).
template <class T>
typename engine::ObjectPool<T>::Actions TemplatePoolActions(engine::World& world,
                                                            const engine::Ref<engine::GameObject>& parent,
                                                            const engine::Prefab& itemTemplate) {
    typename engine::ObjectPool<T>::Actions actions;
    actions.create = [&world, &parent, &itemTemplate]() -> T* {
        engine::GameObject* const parentObject = parent.Get();
        if (parentObject == nullptr || !itemTemplate.IsValid()) {
            return nullptr;
        }
        engine::Transform& under = parentObject->GetTransform();
        engine::GameObject& item =
            world.Instantiate(itemTemplate, under.Position(), engine::Quaternion::Identity(), &under);
        return item.GetComponent<T>();
    };
    actions.onGet = [](T& item) { item.GetGameObject().SetActive(true); };
    actions.onRelease = [](T& item) { item.GetGameObject().SetActive(false); };
    actions.onDestroy = [&world](T& item) { world.Destroy(item.GetGameObject()); };
    return actions;
}

} // namespace vexium
