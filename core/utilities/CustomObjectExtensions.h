#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <type_traits>

namespace vexium {

// Creating and destroying scene objects. These rules were written for an engine in which the same
// code also runs outside play; a world here is always playing, so they always act.
class CustomObjectExtensions {
public:
    CustomObjectExtensions() = delete;

    // Instantiate(world, original, parent, false, zero, identity, false).
    template <class T = engine::GameObject>
    static T* SmartInstantiate(engine::World& world, const engine::Prefab& original,
                               engine::Transform* parent) {
        return Instantiate<T>(world, original, parent, false, engine::Vector3::Zero(),
                              engine::Quaternion::Identity(), false);
    }

    // A copy of the template under `parent`. With `usePosRotParams` the copy's world position and
    // rotation are the given ones; otherwise, with `inWorldSpace`, its world position and rotation
    // are the local ones the template gave it; otherwise it keeps the template's local placement.
    // Either way the placement is in place before the copy's first Awake.
    // T is GameObject (the copy's root) or a component class (that component of the copy's root).
    // Returns nullptr when no copy can be made: a template without content, or one whose root lacks
    // the component asked for (that copy is destroyed again).
    template <class T = engine::GameObject>
    static T* Instantiate(engine::World& world, const engine::Prefab& original, engine::Transform* parent,
                          bool inWorldSpace, engine::Vector3 position, engine::Quaternion rotation,
                          bool usePosRotParams) {
        engine::GameObject* const copy =
            InstantiateObject(world, original, parent, inWorldSpace, position, rotation, usePosRotParams);
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return copy;
        } else {
            static_assert(std::is_base_of_v<engine::Component, T>, "a copy is a scene object or a component");
            if (copy == nullptr) {
                return nullptr;
            }
            T* const component = copy->GetComponent<T>();
            if (component == nullptr) {
                world.Destroy(*copy);
            }
            return component;
        }
    }

    // Destroys the object (at the end of the frame); nothing for nullptr.
    static void SmartDestroy(engine::GameObject* objectToDestroy);
    static void SmartDestroy(engine::Component* objectToDestroy);

    // Destroys the scene object of every child, from the last child to the first.
    static void ClearTransformChildren(engine::Transform& parentTransform);

    // The transform of a scene object or of a component; nullptr for nullptr or anything else.
    static engine::Transform* ConvertObjectToTransform(engine::Object* obj);

private:
    static engine::GameObject* InstantiateObject(engine::World& world, const engine::Prefab& original,
                                                 engine::Transform* parent, bool inWorldSpace,
                                                 engine::Vector3 position, engine::Quaternion rotation,
                                                 bool usePosRotParams);
};

} // namespace vexium
