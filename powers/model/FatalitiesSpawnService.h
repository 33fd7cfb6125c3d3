#pragma once

#include "core/services/InstantService.h"
#include "powers/model/FatalitiesRenderContainerSo.h"
#include "powers/model/FatalitiesSpawnContainerSo.h"
#include "powers/model/FatalityType.h"

#include <memory>
#include <utility>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace vexium {

// The fatalities' templates and pictures: creates a run's fatality under the hero.
class FatalitiesSpawnService : public InstantService {
public:
    void InitializeService() override { initialized_ = true; }

    // Whether the spawn table holds a template of the type.
    bool ContainsFatality(FatalityType fatalityType) const;
    // A copy of the type's template under the parent; nullptr (and nothing created) without one. The
    // copy's root names the fatality's control.
    engine::GameObject* SpawnFatality(FatalityType fatalityType, engine::Transform& spawnParent);

    // nullptr without a picture table.
    const FatalitiesRenderContainerSo* FatalitiesRenderContainer() const {
        return fatalitiesRenderContainer_.get();
    }

    // Scene set-up.
    void SetFatalitiesRenderContainer(std::shared_ptr<const FatalitiesRenderContainerSo> renders) {
        fatalitiesRenderContainer_ = std::move(renders);
    }
    void SetFatalitiesSpawnContainer(std::shared_ptr<const FatalitiesSpawnContainerSo> spawnContainer) {
        fatalitiesSpawnContainer_ = std::move(spawnContainer);
    }

private:
    std::shared_ptr<const FatalitiesSpawnContainerSo> fatalitiesSpawnContainer_;
    std::shared_ptr<const FatalitiesRenderContainerSo> fatalitiesRenderContainer_;
    bool initialized_ = false;
};

} // namespace vexium
