#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

struct SceneInfo {
    SceneHandle handle = 0;
    std::string name;
    bool loaded = false;
    bool operator==(const SceneInfo& o) const { return handle == o.handle; }
};

// Progress of an additive scene load; done once the scene's builder has run.
class SceneLoadOperation {
public:
    bool IsDone() const { return done_; }
    SceneHandle Scene() const { return scene_; }

private:
    friend class SceneManager;
    bool done_ = false;
    SceneHandle scene_ = 0;
};

// Named scenes made by registered builders and loaded additively. New root objects go into the
// active scene; objects marked to survive loads live in a scene of their own.
class SceneManager {
public:
    using Builder = std::function<void(World& world)>;
    static constexpr SceneHandle kPersistentScene = -1;

    explicit SceneManager(World& world);

    void RegisterScene(std::string name, Builder builder);
    bool HasScene(const std::string& name) const { return builders_.contains(name); }
    // The builder runs at the start of the next frame, with the new scene active while it runs
    // so that its objects land in it; the previously active scene stays active afterwards.
    std::shared_ptr<const SceneLoadOperation> LoadSceneAdditiveAsync(const std::string& name);
    // Builds the scene at once.
    SceneHandle LoadSceneAdditive(const std::string& name);
    void UnloadScene(SceneHandle scene);

    SceneInfo ActiveScene() const { return Info(active_); }
    bool SetActiveScene(SceneHandle scene);
    SceneInfo Info(SceneHandle scene) const;
    SceneInfo FindScene(const std::string& name) const;
    std::vector<SceneInfo> LoadedScenes() const;

    // (previous, next)
    Signal<SceneInfo, SceneInfo> activeSceneChanged;
    Signal<SceneInfo> sceneLoaded;

    // Runs the builders of pending loads; the world calls it at the start of every frame.
    void ProcessPendingLoads();

private:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<SceneLoadOperation> op;
    };
    SceneHandle Build(const std::string& name);

    World& world_;
    std::map<std::string, Builder> builders_;
    std::vector<SceneInfo> scenes_;
    std::vector<PendingLoad> pending_;
    SceneHandle active_ = 0;
    SceneHandle nextHandle_ = 1;
};

} // namespace engine
