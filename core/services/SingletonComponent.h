#pragma once

#include "core/services/GameInstance.h"
#include "core/services/SingletonRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace vexium {

// Base of components of which one instance is in use at a time, reached through I(). The first
// instance to awake becomes I(); a later copy destroys its whole scene object (at the end of the
// frame) and leaves I() alone. I() holds the instance through an engine reference, so it reads as
// nullptr once that instance is destroyed, and the next instance to awake takes its place. The
// instances in use belong to the current GameInstance.
//
//     class GameManager : public SingletonComponent<GameManager> {
//         GameManager& GetCurrentInstance() override { return *this; }
//     };
template <class T> class SingletonComponent : public engine::Component {
public:
    // The instance in use, or nullptr.
    static T* I() { return static_cast<T*>(InstancesInUse().Find(InstanceKey())); }

    // Forgets the instance in use (each game instance, and so each test, starts without one).
    static void ResetInstance() { InstancesInUse().Forget(InstanceKey()); }

protected:
    // Every subclass returns itself.
    virtual T& GetCurrentInstance() = 0;

    // Subclasses that override it call this first. Their own code after the call still runs on a
    // copy that is being destroyed.
    void Awake() override {
        T& current = GetCurrentInstance();
        const engine::Component* const inUse = InstancesInUse().Find(InstanceKey());
        if (inUse == nullptr) {
            InstancesInUse().Set(InstanceKey(), current);
            return;
        }
        if (inUse != &current) {
            GetWorld().Destroy(GetGameObject());
        }
    }

private:
    static SingletonRegistry& InstancesInUse() { return GameInstance::Current().Part<SingletonRegistry>(); }
    static std::type_index InstanceKey() { return std::type_index(typeid(T)); }
};

} // namespace vexium
