#pragma once

#include "engine/async/TaskScheduler.h"
#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookList.h"
#include "engine/core/Prefab.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/TimeState.h"
#include "engine/persist/DataFolder.h"
#include "engine/persist/PreferenceStore.h"
#include "engine/persist/Resources.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/Random.h"
#include "engine/platform/UtcClock.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class TweenManager;

struct WorldSettings {
    // Persistent data folder; empty gives a fresh temporary folder removed with the world.
    std::filesystem::path dataRoot;
    // Root of the JSON resources; empty gives the built-in assets folder.
    std::filesystem::path assetsRoot;
    std::optional<std::uint32_t> seed;
    // Tests only: failures injected into the data folder's file operations.
    std::shared_ptr<FileFaults> fileFaults;
};

// Owns every scene object and drives the frame: physics steps of fixed length accumulated from
// game time, then the per-frame updates, timed routines, late updates and deferred destruction.
// Tests step it frame by frame on a virtual clock.
class World {
public:
    explicit World(WorldSettings settings = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The world is being destroyed: components that are switched off now should start nothing new.
    bool TearingDown() const { return tearingDown_; }

    TimeState& Time() { return time_; }
    const TimeState& Time() const { return time_; }
    SceneManager& Scenes() { return scenes_; }
    RoutineScheduler& Routines() { return routines_; }
    // Main-loop asynchronous tasks: delays in game or real time, resumed once per frame after the
    // timed routines.
    TaskScheduler& Tasks() { return *tasks_; }
    // Tweens, stepped once per frame after the tasks, in game or real time each. The tween layer
    // provides it (engine/tween/TweenManager.h): a world whose program leaves that layer out has
    // none.
    TweenManager& Tweens();

    // Platform services.
    Random& Rng() { return random_; }
    // How many times an object's layer has changed, ever: systems that keep a copy of the layers
    // compare it with the count they last saw.
    std::uint64_t LayerChangeCount() const { return layerChanges_; }
    void NoteLayerChange() { ++layerChanges_; }
    UtcClock& Clock() { return clock_; }
    Network& Net() { return network_; }
    DataFolder& Data() { return data_; }
    PreferenceStore& Prefs() { return prefs_; }
    const Resources& Assets() const { return resources_; }
    engine::Screen& GetScreen() { return screen_; }

    // Engine systems, owned by the world, found by their type, run in each phase by their Order()
    // (see EngineSystem.h). Adding a system of a type the world already has replaces it in place
    // (tests swap in configured ones).
    template <class T, class... Args> T& AddSystem(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        InsertSystem(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <class T> T* FindSystem() const {
        const auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it != systemIndex_.end() ? static_cast<T*>(it->second) : nullptr;
    }
    // The world's system of type T, added at its place when the world has none yet (built from
    // the world when T takes one, else by default).
    template <class T> T& System() {
        if (T* found = FindSystem<T>()) {
            return *found;
        }
        if constexpr (std::is_constructible_v<T, World&>) {
            return AddSystem<T>(*this);
        } else {
            return AddSystem<T>();
        }
    }
    // A system the world must already have; a debug build stops at once when it has not.
    template <class T> T& System() const {
        T* const found = FindSystem<T>();
        assert(found != nullptr && "asked a world for a system it does not have");
        return *found;
    }

    // Objects.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    // Deferred to the end of the frame; the object and its children read as absent afterwards.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);
    std::size_t ObjectCount() const { return objects_.size(); }
    // Active components on the list of a frame or application hook (FixedUpdate, Update,
    // LateUpdate, ApplicationPause, ApplicationQuit), for diagnostics: those found not to override
    // it have left.
    std::size_t HookListenerCount(ComponentHook hook) const {
        const auto index = static_cast<std::size_t>(hook);
        return index < hookLists_.size() ? hookLists_[index].Count() : 0;
    }

    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // The frame loop.
    void Step(double unscaledDelta);
    void StepFrames(int frames, double unscaledDelta = 1.0 / 60.0);
    // Steps whole frames until at least `seconds` of real time have passed.
    void StepSeconds(double seconds, double unscaledDelta = 1.0 / 60.0);

    // Application events, delivered to every active component.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    struct PendingInvoke {
        Ref<Component> owner;
        int tag;
        double due;
        std::function<void()> action;
    };

    void Awaken(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RunPendingStarts();
    // Runs the hook on every started component of its list, enabled before the pass began;
    // `call` returns nothing, and a component found not to override the hook leaves the list.
    template <class Fn> void RunHook(ComponentHook hook, Fn&& call);
    HookList& ListOf(ComponentHook hook) { return hookLists_[static_cast<std::size_t>(hook)]; }
    void RunInvokes();
    void ProcessDestroys();
    void TearDown(GameObject& object);
    void TearDown(Component& component);
    void DestroySceneObjects(SceneHandle scene);
    void CompactHookLists();
    void Register(std::unique_ptr<GameObject> object, Transform* parent);
    // A template's object and its children are done: their lists give back the room they grew.
    static void TrimBuilt(GameObject& object);
    // The one copy of a tag that every object bearing it points to.
    const std::string& InternTag(std::string_view tag);
    void InsertSystem(std::type_index key, std::unique_ptr<EngineSystem> system);
    template <class Fn> void ForEachSystem(Fn&& fn);

    static std::filesystem::path MakeTemporaryRoot();

    std::filesystem::path temporaryRoot_; // removed with the world when set
    // Which objects live, for the references to them; closed when the world ends.
    LifeTableOwner lives_;
    // Before the objects, so they never outlive the tags they point to.
    std::set<std::string, std::less<>> tags_;
    std::uint64_t layerChanges_ = 0;
    Random random_;
    UtcClock clock_;
    Network network_{NetworkReachability::NotReachable};
    DataFolder data_;
    PreferenceStore prefs_;
    Resources resources_;
    engine::Screen screen_;
    TimeState time_;
    RoutineScheduler routines_{time_};
    std::unique_ptr<TaskScheduler> tasks_ = std::make_unique<TaskScheduler>();
    SceneManager scenes_{*this};
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Active-and-enabled components that may handle each listed hook, in enable order.
    std::array<HookList, kListedHookCount> hookLists_{
        HookList(ComponentHook::FixedUpdate), HookList(ComponentHook::Update),
        HookList(ComponentHook::LateUpdate), HookList(ComponentHook::ApplicationPause),
        HookList(ComponentHook::ApplicationQuit)};
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> pendingDestroyObjects_;
    std::vector<Ref<Component>> pendingDestroyComponents_;
    std::vector<PendingInvoke> invokes_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemIndex_;
    // Systems added while a phase runs join when it is over; replaced ones live until then.
    std::vector<std::unique_ptr<EngineSystem>> joiningSystems_;
    std::vector<std::unique_ptr<EngineSystem>> retiredSystems_;
    int systemPass_ = 0;
    bool tearingDown_ = false;
};

template <class T> T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& go : objects_) {
        if (!includeInactive && !go->ActiveInHierarchy()) {
            continue;
        }
        if (T* found = go->GetComponent<T>()) {
            if (includeInactive || found->Enabled()) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& go : objects_) {
        if (!includeInactive && !go->ActiveInHierarchy()) {
            continue;
        }
        for (T* found : go->GetComponents<T>()) {
            if (includeInactive || found->Enabled()) {
                out.push_back(found);
            }
        }
    }
    return out;
}

} // namespace engine
