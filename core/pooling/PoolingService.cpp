/*
 * Keeps stacks of idle clones in a state object that belongs to the current game instance.
 * Initialisation makes the root object and passes the settings to AddPool, which fills the stacks;
 * Take pops a clone or makes one, and Give pushes it back. Both find their stack through GetPool,
 * which needs a living root: without one, Take yields nullptr and Give only deactivates the clone.
 * The stacks hold references that turn empty when the world destroys the object, so each reader
 * has to test them.
 */
#include "core/pooling/PoolingService.h"

#include "core/pooling/PoolingSettingsContainer.h"
#include "core/services/GameInstance.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <unordered_map>

namespace vexium {

namespace {

struct Pool {
    // Kept so that the key stays the template's own address.
    PoolTemplateRef original;
    // The idle clones; the last one returned is the first handed out.
    std::vector<engine::Ref<engine::GameObject>> objects;
    // Empty in a new entry and after the object was destroyed; GetPool sets the pool up afresh in
    // both cases.
    engine::Ref<engine::GameObject> poolParent;
};

// The current game instance's pools.
struct Pools {
    std::unordered_map<const PoolTemplate*, Pool> pools;
    // Doubles as the sign that the service is initialised.
    engine::Ref<engine::GameObject> poolsParent;
};

Pools& State() {
    return GameInstance::Current().Part<Pools>();
}

IPoolComponent* PoolComponentOf(engine::GameObject& object) {
    return object.GetComponent<IPoolComponent>();
}

// The pool's entry, made (with its object under "Pools") when there is none; nullptr before the
// service is initialised.
Pool* GetPool(const PoolTemplateRef& original) {
    Pools& state = State();
    engine::GameObject* const root = state.poolsParent.Get();
    if (root == nullptr || original == nullptr) {
        return nullptr;
    }
    // Makes an empty entry on first use. Adding further templates does not move the entries of an
    // unordered_map, so the returned pointer holds until the map is cleared.
    Pool& pool = state.pools[original.get()];
    if (!pool.poolParent) {
        pool.original = original;
        // An entry whose object was destroyed may still list old clones; they are dropped so that
        // the new object starts with an empty stack.
        pool.objects.clear();
        pool.poolParent = root->GetWorld().CreateGameObject(original->Name(), &root->GetTransform());
    }
    return &pool;
}

// One new clone under the pool's object, deactivated at once.
engine::GameObject* InstantiateClone(Pool& pool) {
    engine::GameObject* const parent = pool.poolParent.Get();
    if (parent == nullptr) {
        return nullptr;
    }
    engine::GameObject& clone =
        parent->GetWorld().Instantiate(pool.original->Prefab(), &parent->GetTransform());
    clone.SetActive(false);
    return &clone;
}

} // namespace

void PoolingService::InitializePoolingService(engine::World& world,
                                              const std::vector<PoolTemplateRef>& templates) {
    Pools& state = State();
    // A living root makes a repeated call harmless to the pools; once the root is gone with its
    // world, the call goes through and the stale entries are cleared.
    if (state.poolsParent) {
        return;
    }
    state.pools.clear();
    engine::GameObject& root = world.CreateGameObject("Pools");
    world.DontDestroyOnLoad(root);
    state.poolsParent = root;
    const PoolingSettingsContainer settings = PoolingSettingsContainer::Load(world.Assets(), templates);
    for (const PoolSettings& entry : settings.PoolsSettingsList()) {
        AddPool(entry.Original(), entry.Amount());
    }
}

void PoolingService::AddPool(const PoolTemplateRef& original, int amount) {
    Pools& state = State();
    engine::GameObject* const root = state.poolsParent.Get();
    if (root == nullptr || original == nullptr) {
        return;
    }
    // A template is known to be a pooled one by its root's component, so one clone is made to see.
    if (!state.pools.contains(original.get())) {
        engine::GameObject& probe = root->GetWorld().Instantiate(original->Prefab(), &root->GetTransform());
        const bool pooled = PoolComponentOf(probe) != nullptr;
        root->GetWorld().Destroy(probe);
        if (!pooled) {
            engine::Log::Warning("PoolingService: " + original->Name() +
                                 " is no pooled template; it gets no pool");
            return;
        }
    }
    Pool* const pool = GetPool(original);
    if (pool == nullptr) {
        return;
    }
    // Adds to the stack instead of filling it up to a level: calls with 5 and then 3 leave 8 idle
    // clones if none was taken between them.
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* const clone = InstantiateClone(*pool);
        if (clone == nullptr) {
            return;
        }
        if (IPoolComponent* const component = PoolComponentOf(*clone)) {
            component->SetOriginalTemplate(original);
        }
        pool->objects.emplace_back(clone);
    }
}

engine::GameObject* PoolingService::Take(const PoolTemplateRef& original, engine::Transform* parent,
                                         bool worldPositionStays) {
    Pool* const pool = GetPool(original);
    if (pool == nullptr) {
        return nullptr;
    }
    engine::GameObject* clone = nullptr;
    // Idle clones the world has destroyed meanwhile (a scene change that took them) are passed over.
    while (clone == nullptr && !pool->objects.empty()) {
        // Popped whether alive or not, so empty references leave the stack. With a living clone
        // below a destroyed one, the first pass discards the destroyed one and the second yields
        // the living one.
        clone = pool->objects.back().Get();
        pool->objects.pop_back();
    }
    if (clone == nullptr) {
        clone = InstantiateClone(*pool);
        if (clone == nullptr) {
            return nullptr;
        }
    }
    if (parent != nullptr) {
        clone->GetTransform().SetParent(parent, worldPositionStays);
    }
    if (IPoolComponent* const component = PoolComponentOf(*clone)) {
        // Needed at this point because a clone just made by InstantiateClone has not been given
        // its template yet, and ReturnObject finds the pool through it.
        component->SetOriginalTemplate(original);
    }
    return clone;
}

void PoolingService::Give(engine::GameObject& clone, const PoolTemplateRef& original) {
    // Comes before the lookup, so the clone is switched off even when no pool takes it.
    clone.SetActive(false);
    Pool* const pool = GetPool(original);
    if (pool == nullptr) {
        return;
    }
    if (engine::GameObject* const parent = pool->poolParent.Get()) {
        clone.GetTransform().SetParent(&parent->GetTransform(), true);
    }
    pool->objects.emplace_back(&clone);
}

void PoolingService::DestroyPool(const PoolTemplateRef& original) {
    Pools& state = State();
    // Uses find, not GetPool, so that asking for an unknown template does not create a pool for
    // it.
    const auto found = state.pools.find(original.get());
    if (found == state.pools.end()) {
        return;
    }
    // The stack is moved out before anything is destroyed, so the loop walks a list that a clone
    // handed back meanwhile cannot change. The entry and its object stay, and the next Take makes
    // new clones.
    std::vector<engine::Ref<engine::GameObject>> idle = std::move(found->second.objects);
    found->second.objects.clear();
    for (const engine::Ref<engine::GameObject>& ref : idle) {
        if (engine::GameObject* const clone = ref.Get()) {
            clone->GetWorld().Destroy(*clone);
        }
    }
}

engine::GameObject* PoolingService::PoolsParent() {
    return State().poolsParent.Get();
}

std::size_t PoolingService::IdleCount(const PoolTemplateRef& original) {
    const Pools& state = State();
    const auto found = state.pools.find(original.get());
    if (found == state.pools.end()) {
        return 0;
    }
    std::size_t count = 0;
    for (const engine::Ref<engine::GameObject>& ref : found->second.objects) {
        // Emptied references remain in the stack until Take pops them, so its size may exceed this
        // count.
        count += ref ? 1 : 0;
    }
    return count;
}

} // namespace vexium
