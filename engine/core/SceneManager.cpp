#include "engine/core/SceneManager.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {
    // Objects created before any scene is loaded live in an untitled scene, active from the start.
    scenes_.push_back({0, "Untitled", true});
    scenes_.push_back({kPersistentScene, "DontDestroyOnLoad", true});
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

std::shared_ptr<const SceneLoadOperation> SceneManager::LoadSceneAdditiveAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        op->done_ = true;
        return op;
    }
    pending_.push_back({name, op});
    return op;
}

SceneHandle SceneManager::LoadSceneAdditive(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' is not registered");
        return 0;
    }
    return Build(name);
}

SceneHandle SceneManager::Build(const std::string& name) {
    const SceneHandle handle = nextHandle_++;
    scenes_.push_back({handle, name, true});
    const SceneHandle previous = active_;
    active_ = handle; // the builder's objects land in the new scene
    builders_.at(name)(world_);
    active_ = previous;
    sceneLoaded.Emit(Info(handle));
    return handle;
}

void SceneManager::ProcessPendingLoads() {
    auto pending = std::move(pending_);
    pending_.clear();
    for (PendingLoad& load : pending) {
        load.op->scene_ = Build(load.name);
        load.op->done_ = true;
    }
}

void SceneManager::UnloadScene(SceneHandle scene) {
    if (scene == kPersistentScene) {
        return;
    }
    world_.DestroySceneObjects(scene);
    std::erase_if(scenes_, [scene](const SceneInfo& s) { return s.handle == scene; });
    if (active_ == scene) {
        SetActiveScene(scenes_.size() > 2 ? scenes_.back().handle : 0);
    }
}

bool SceneManager::SetActiveScene(SceneHandle scene) {
    if (scene == kPersistentScene || !Info(scene).loaded) {
        return false;
    }
    if (scene == active_) {
        return true;
    }
    const SceneInfo previous = Info(active_);
    active_ = scene;
    activeSceneChanged.Emit(previous, Info(scene));
    return true;
}

SceneInfo SceneManager::Info(SceneHandle scene) const {
    const auto it = std::find_if(scenes_.begin(), scenes_.end(),
                                 [scene](const SceneInfo& s) { return s.handle == scene; });
    return it != scenes_.end() ? *it : SceneInfo{};
}

SceneInfo SceneManager::FindScene(const std::string& name) const {
    const auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [&name](const SceneInfo& s) { return s.name == name; });
    return it != scenes_.end() ? *it : SceneInfo{};
}

std::vector<SceneInfo> SceneManager::LoadedScenes() const {
    std::vector<SceneInfo> out;
    std::copy_if(scenes_.begin(), scenes_.end(), std::back_inserter(out),
                 [](const SceneInfo& s) { return s.handle > 0; });
    return out;
}

} // namespace engine
