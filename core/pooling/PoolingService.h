#pragma once

#include "core/pooling/IPoolComponent.h"
#include "core/pooling/PoolTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <cstddef>
#include <type_traits>
#include <vector>

namespace engine {
class Transform;
class World;
} // namespace engine

namespace vexium {

// The store of reusable clones of templates, one stack of idle clones per template. A caller asks for
// a clone of a template and gets an idle one, or a new one when none is idle; when the clone has done
// its work the caller hands it back, and it is deactivated and kept for the next request. It serves
// the run's short-lived visuals (world texts, effects); the projectile, enemy and droppable pools are
// their subsystems' own. The clones live under the root object "Pools", which survives scene changes.
//
// One store per game instance. The last clone handed back is the first handed out. The service keeps
// no record of the clones that are out: each is handed back once per hand-out, by its caller.
class PoolingService {
public:
    PoolingService() = delete;

    // Once, after the first scene has loaded (again only for a new world): makes "Pools" and the
    // clones the settings ask for in advance, from the templates the game names.
    static void InitializePoolingService(engine::World& world, const std::vector<PoolTemplateRef>& templates);

    // `amount` new idle clones of the template in its pool (made even for an amount of 0 or less,
    // then without clones). A template whose root has no IPoolComponent gets no pool.
    static void AddPool(const PoolTemplateRef& original, int amount);

    // A clone of the template, still inactive and under its pool's object (or, in the second form,
    // re-parented under `parent` first); nullptr before the service is initialised or when the
    // clone's root has no T.
    template <class T> static T* GetObject(const PoolTemplateRef& original) {
        return As<T>(Take(original, nullptr, false));
    }
    template <class T>
    static T* GetObject(const PoolTemplateRef& original, engine::Transform& parent, bool worldPositionStays) {
        return As<T>(Take(original, &parent, worldPositionStays));
    }

    // Takes a clone back into the pool of its template: deactivated, under the pool's object (its
    // world position kept), on top of the stack.
    template <class T>
    requires std::is_base_of_v<engine::Component, T> && std::is_base_of_v<IPoolComponent, T>
    static void ReturnObject(T& clone) { Give(clone.GetGameObject(), clone.OriginalTemplate()); }

    // Destroys every idle clone of the template; clones that are out stay out and may come back.
    static void DestroyPool(const PoolTemplateRef& original);

    // The pools' root, or nullptr before the service is initialised.
    static engine::GameObject* PoolsParent();
    // Idle clones of the template (0 without a pool).
    static std::size_t IdleCount(const PoolTemplateRef& original);

private:
    static engine::GameObject* Take(const PoolTemplateRef& original, engine::Transform* parent,
                                    bool worldPositionStays);
    static void Give(engine::GameObject& clone, const PoolTemplateRef& original);

    template <class T> static T* As(engine::GameObject* clone) {
        return clone != nullptr ? clone->GetComponent<T>() : nullptr;
    }
};

} // namespace vexium
