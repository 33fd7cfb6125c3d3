#include "engine/core/World.h"

#include "engine/core/Prefetch.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace engine {

namespace {
constexpr int kMaxFixedStepsPerFrame = 8;
} // namespace

std::filesystem::path World::MakeTemporaryRoot() {
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto path = std::filesystem::temp_directory_path() /
                          ("engine-world-" + std::to_string(entropy()) + std::to_string(entropy()));
        std::error_code ec;
        if (std::filesystem::create_directory(path, ec)) {
            return path;
        }
    }
    throw std::runtime_error("cannot create a temporary data folder");
}

World::World(WorldSettings settings)
    : temporaryRoot_(settings.dataRoot.empty() ? MakeTemporaryRoot() : std::filesystem::path{}),
      random_(settings.seed.value_or(std::random_device{}())),
      data_(settings.dataRoot.empty() ? temporaryRoot_ : settings.dataRoot, std::move(settings.fileFaults)),
      prefs_(data_),
      resources_(settings.assetsRoot.empty() ? Resources::BuiltInRoot() : settings.assetsRoot) {}

World::~World() {
    tearingDown_ = true;
    // Waiting tasks go first: their frames are destroyed unresumed, so nothing resumes into a
    // component that is being torn down.
    tasks_.reset();
    // Tweens and other pending work of the systems die unrun too: nothing may touch an object
    // being torn down.
    ForEachSystem([this](EngineSystem& s) { s.BeforeTearDown(*this); });
    // Roots first; each teardown takes its subtree with it.
    std::vector<GameObject*> roots;
    for (const auto& go : objects_) {
        if (go->GetTransform().Parent() == nullptr) {
            roots.push_back(go.get());
        }
    }
    for (GameObject* root : roots) {
        TearDown(*root);
    }
    objects_.clear();
    systems_.clear();
    if (!temporaryRoot_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(temporaryRoot_, ec);
    }
}

// ---- systems --------------------------------------------------------------------------------

void World::InsertSystem(std::type_index key, std::unique_ptr<EngineSystem> system) {
    EngineSystem* const added = system.get();
    if (const auto it = systemIndex_.find(key); it != systemIndex_.end()) {
        for (auto* list : {&systems_, &joiningSystems_}) {
            for (auto& slot : *list) {
                if (slot.get() == it->second) {
                    if (systemPass_ > 0) {
                        retiredSystems_.push_back(std::move(slot));
                    }
                    slot = std::move(system);
                }
            }
        }
    } else if (systemPass_ > 0) {
        joiningSystems_.push_back(std::move(system));
    } else {
        const auto after = std::upper_bound(
            systems_.begin(), systems_.end(), added->Order(),
            [](SystemOrder order, const std::unique_ptr<EngineSystem>& s) { return order < s->Order(); });
        systems_.insert(after, std::move(system));
    }
    systemIndex_[key] = added;
}

template <class Fn> void World::ForEachSystem(Fn&& fn) {
    ++systemPass_;
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        fn(*systems_[i]);
    }
    if (--systemPass_ > 0) {
        return;
    }
    retiredSystems_.clear();
    auto joining = std::move(joiningSystems_);
    joiningSystems_.clear();
    for (auto& system : joining) {
        const auto after = std::upper_bound(
            systems_.begin(), systems_.end(), system->Order(),
            [](SystemOrder order, const std::unique_ptr<EngineSystem>& s) { return order < s->Order(); });
        systems_.insert(after, std::move(system));
    }
}

// ---- objects --------------------------------------------------------------------------------

void World::Register(std::unique_ptr<GameObject> object, Transform* parent) {
    GameObject& go = *object;
    objects_.push_back(std::move(object));
    if (parent != nullptr) {
        go.GetTransform().SetParent(parent, false);
    }
}

void World::TrimBuilt(GameObject& object) {
    // A crowd is made from templates: the slack of each enemy's lists adds up.
    object.components_.shrink_to_fit();
    object.transform_.children_.shrink_to_fit();
    for (Transform* child : object.transform_.children_) {
        TrimBuilt(child->GetGameObject());
    }
}

const std::string& World::InternTag(std::string_view tag) {
    const auto found = tags_.find(tag);
    return found != tags_.end() ? *found : *tags_.emplace(tag).first;
}

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& go = *owned;
    go.building_ = true; // so the parent link below does not run hooks on a half-made object
    Register(std::move(owned), parent);
    go.building_ = false;
    go.RefreshActivation();
    return go;
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, prefab.Name());
    GameObject& go = *owned;
    go.building_ = true;
    Register(std::move(owned), parent);
    prefab.Build(go);
    TrimBuilt(go);
    go.building_ = false;
    go.RefreshActivation();
    return go;
}

GameObject& World::Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, prefab.Name());
    GameObject& go = *owned;
    go.building_ = true;
    Register(std::move(owned), parent);
    prefab.Build(go);
    TrimBuilt(go);
    go.GetTransform().SetPositionAndRotation(position, rotation);
    go.building_ = false;
    go.RefreshActivation();
    return go;
}

void World::Destroy(GameObject& object) {
    if (object.destroyPending_) {
        return;
    }
    object.destroyPending_ = true;
    pendingDestroyObjects_.emplace_back(object);
}

void World::Destroy(Component& component) {
    if (component.destroyPending_) {
        return;
    }
    component.destroyPending_ = true;
    pendingDestroyComponents_.emplace_back(component);
}

void World::DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.GetTransform().Root();
    std::vector<Transform*> stack{&root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->GetGameObject().scene_ = SceneManager::kPersistentScene;
        stack.insert(stack.end(), t->Children().begin(), t->Children().end());
    }
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& go : objects_) {
        if (go->ActiveInHierarchy() && go->Name() == name) {
            return go.get();
        }
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& go : objects_) {
        if (go->ActiveInHierarchy() && go->CompareTag(tag)) {
            return go.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& go : objects_) {
        if (go->ActiveInHierarchy() && go->CompareTag(tag)) {
            out.push_back(go.get());
        }
    }
    return out;
}

// ---- component life cycle -----------------------------------------------------------------

void World::Awaken(Component& c) {
    if (c.awoken_ || c.destroyed_) {
        return;
    }
    c.awoken_ = true;
    c.Awake();
}

void World::EnableComponent(Component& c) {
    if (c.activeAndEnabled_ || !c.enabled_ || !c.awoken_ || c.destroyed_ || !c.owner_->ActiveInHierarchy()) {
        return;
    }
    c.activeAndEnabled_ = true;
    c.owner_->MarkContactHooksDirty();
    for (HookList& list : hookLists_) {
        if (c.Handles(list.Hook())) {
            list.Add(c, c.hookSlots_[static_cast<std::size_t>(list.Hook())]);
        }
    }
    if (!c.started_) {
        pendingStart_.emplace_back(c);
    }
    c.OnEnable();
}

void World::DisableComponent(Component& c) {
    if (!c.activeAndEnabled_) {
        return;
    }
    c.activeAndEnabled_ = false;
    c.owner_->MarkContactHooksDirty();
    for (HookList& list : hookLists_) {
        list.Remove(c.hookSlots_[static_cast<std::size_t>(list.Hook())]);
    }
    routines_.StopAll(c);
    c.OnDisable();
}

void World::CompactHookLists() {
    for (HookList& list : hookLists_) {
        const auto index = static_cast<std::size_t>(list.Hook());
        list.Compact([index](Component& c) -> std::uint32_t& { return c.hookSlots_[index]; });
    }
}

void World::RunPendingStarts() {
    // Starts may enable further components; those join this round.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        if (c != nullptr && !c->started_ && c->activeAndEnabled_) {
            c->started_ = true;
            c->Start();
        }
    }
    // Components disabled before their Start keep waiting; they are queued again on enable.
    pendingStart_.clear();
}

template <class Fn> void World::RunHook(ComponentHook hook, Fn&& call) {
    HookList& list = ListOf(hook);
    // Components enabled during the pass wait for the next frame.
    const std::size_t count = list.Size();
    for (std::size_t i = 0; i < count; ++i) {
        // The components lie all over the heap: the one a few places on is fetched while this one runs.
        if (i + kPrefetchAhead < count) {
            if (const Component* ahead = list.At(i + kPrefetchAhead)) {
                PrefetchForRead(ahead);
            }
        }
        Component* c = list.At(i);
        if (c == nullptr || !c->started_) {
            continue;
        }
        call(*c);
        // A default hook did nothing but note that it is not overridden; nothing else ran.
        if (!c->Handles(hook) && list.At(i) == c) {
            list.Remove(c->hookSlots_[static_cast<std::size_t>(hook)]);
        }
    }
}

void World::RunInvokes() {
    const double now = time_.Time();
    const std::size_t count = invokes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!invokes_[i].action) {
            continue;
        }
        if (!invokes_[i].owner) {
            invokes_[i].action = nullptr;
            continue;
        }
        if (invokes_[i].due <= now) {
            auto action = std::move(invokes_[i].action);
            invokes_[i].action = nullptr;
            action();
        }
    }
    std::erase_if(invokes_, [](const PendingInvoke& inv) { return !inv.action; });
}

// ---- destruction --------------------------------------------------------------------------

void World::TearDown(Component& c) {
    if (c.destroyed_) {
        return;
    }
    DisableComponent(c);
    routines_.StopAll(c);
    if (c.awoken_) {
        c.OnDestroy();
    }
    c.destroyed_ = true;
    if (c.destroyCancellation_) {
        c.destroyCancellation_->Cancel();
    }
}

void World::TearDown(GameObject& object) {
    object.destroyPending_ = true;
    object.tornDown_ = true;
    object.RefreshActivation(); // runs OnDisable through the subtree
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        TearDown(*object.components_[i]);
    }
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children) {
        TearDown(child->GetGameObject());
    }
}

void World::ProcessDestroys() {
    // Destroy hooks may destroy more; keep going until nothing is pending.
    while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
        auto components = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        for (const Ref<Component>& ref : components) {
            if (Component* c = ref.Get()) {
                TearDown(*c);
                GameObject& owner = *c->owner_;
                std::erase_if(owner.components_,
                              [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
                owner.MarkContactHooksDirty(); // the places of the others have moved
            }
        }
        auto objects = std::move(pendingDestroyObjects_);
        pendingDestroyObjects_.clear();
        bool any = false;
        for (const Ref<GameObject>& ref : objects) {
            if (GameObject* go = ref.Get()) {
                TearDown(*go);
                go->GetTransform().DetachFromParent();
                any = true;
            }
        }
        if (any) {
            // Teardown reaches the whole subtree, so this frees children with their parents.
            std::erase_if(objects_, [](const std::unique_ptr<GameObject>& go) { return go->tornDown_; });
        }
    }
    CompactHookLists();
}

void World::DestroySceneObjects(SceneHandle scene) {
    for (const auto& go : objects_) {
        if (go->Scene() == scene && go->GetTransform().Parent() == nullptr) {
            Destroy(*go);
        }
    }
}

// ---- frame loop ---------------------------------------------------------------------------

void World::Step(double unscaledDelta) {
    const float unscaled = std::clamp(static_cast<float>(unscaledDelta), 0.0f, TimeState::kMaximumDelta);
    ++time_.frameCount_;
    time_.unscaledDelta_ = unscaled;
    time_.delta_ = unscaled * time_.timeScale_;
    time_.unscaledTime_ += unscaled;
    time_.time_ += time_.delta_;

    scenes_.ProcessPendingLoads();
    ForEachSystem([this](EngineSystem& s) { s.EarlyUpdate(*this); });
    RunPendingStarts();

    time_.fixedAccumulator_ += time_.delta_;
    int steps = 0;
    while (time_.fixedAccumulator_ + 1e-9 >= time_.fixedDelta_ && steps < kMaxFixedStepsPerFrame) {
        time_.fixedAccumulator_ -= time_.fixedDelta_;
        time_.fixedTime_ += time_.fixedDelta_;
        time_.inFixedStep_ = true;
        RunHook(ComponentHook::FixedUpdate, [](Component& c) { c.FixedUpdate(); });
        ForEachSystem([this](EngineSystem& s) { s.FixedStep(*this, time_.fixedDelta_); });
        routines_.RunFixedStepPass();
        time_.inFixedStep_ = false;
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) {
        time_.fixedAccumulator_ = std::fmod(time_.fixedAccumulator_, static_cast<double>(time_.fixedDelta_));
    }

    RunPendingStarts();
    RunHook(ComponentHook::Update, [](Component& c) { c.Update(); });
    routines_.RunFramePass();
    RunInvokes();
    tasks_->Tick({time_.Time(), time_.UnscaledTime(), time_.FrameCount()});
    ForEachSystem([this](EngineSystem& s) { s.Update(*this); });
    RunHook(ComponentHook::LateUpdate, [](Component& c) { c.LateUpdate(); });
    ForEachSystem([this](EngineSystem& s) { s.LateUpdate(*this); });
    ProcessDestroys();
    ForEachSystem([this](EngineSystem& s) { s.EndOfFrame(*this); });
}

void World::StepFrames(int frames, double unscaledDelta) {
    for (int i = 0; i < frames; ++i) {
        Step(unscaledDelta);
    }
}

void World::StepSeconds(double seconds, double unscaledDelta) {
    const double end = time_.unscaledTime_ + seconds - 1e-9;
    while (time_.unscaledTime_ < end) {
        Step(unscaledDelta);
    }
}

void World::SendApplicationPause(bool paused) {
    RunHook(ComponentHook::ApplicationPause, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
    RunHook(ComponentHook::ApplicationQuit, [](Component& c) { c.OnApplicationQuit(); });
}

} // namespace engine
