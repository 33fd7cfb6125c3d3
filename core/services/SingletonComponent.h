#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace vexium {

// Base of components of which one instance is in use at a time, reached through I(). The first
// instance to awake becomes I(); a later copy destroys its whole scene object (at the end of the
// frame) and leaves I() alone. I() holds the instance through an engine reference, so it reads as
// nullptr once that instance is destroyed, and the next instance to awake takes its place.
//
//     class GameManager : public SingletonComponent<GameManager> {
//         GameManager& GetCurrentInstance() override { return *this; }
//     };
template <class T> class SingletonComponent : public engine::Component {
public:
    // The instance in use, or nullptr.
    static T* I() { return instance_.Get(); }

    // Forgets the instance in use. One instance per class is kept for the whole process; tests
    // start each case without one.
    static void ResetInstance() { instance_.Reset(); }

protected:
    // Every subclass returns itself.
    virtual T& GetCurrentInstance() = 0;

    // Subclasses that override it call this first. Their own code after the call still runs on a
    // copy that is being destroyed.
    void Awake() override {
        T& current = GetCurrentInstance();
        if (!instance_) {
            instance_.Reset(&current);
            return;
        }
        if (instance_.Get() != &current) {
            GetWorld().Destroy(GetGameObject());
        }
    }

private:
    static inline engine::Ref<T> instance_;
};

} // namespace vexium
