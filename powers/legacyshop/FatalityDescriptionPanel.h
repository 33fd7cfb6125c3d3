#pragma once

#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <utility>
#include <vector>

namespace engine {
class Image;
} // namespace engine

namespace vexium {

class ActiveSynergiesService;
class AugmentDependencyCell;
class AugmentsDataController;
class FatalitiesControlService;
class FatalitiesSpawnService;
class InGameShopController;
class SynergiesContainerService;
class SynergiesDependenciesContainerService;

// The older card shop's description of the fatality an augment leads to: the recipe's augments in
// their cells (tier background, icon, the level its cards gave it, a shadow while its synergy is
// below the top tier, a frame on the augment asked about) and the fatality's picture.
class FatalityDescriptionPanel : public engine::Component {
public:
    void SetupFatalityDescription(AugmentType augment);

    // The level the cards chosen in the shop give an augment: the picks of the cards its synergy
    // depends on, added until they reach 3; 0 when it depends on none.
    int LegacyLevel(AugmentType augment) const;

    struct SceneObjects {
        engine::Ref<engine::Image> targetFatalityImage;
        std::vector<engine::Ref<AugmentDependencyCell>> augmentDependencyCells;
        engine::Ref<InGameShopController> inGameShopController;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

private:
    void FetchServices();

    SceneObjects scene_;
    engine::Ref<SynergiesContainerService> synergiesContainerService_;
    engine::Ref<ActiveSynergiesService> activeSynergiesService_;
    engine::Ref<FatalitiesControlService> fatalitiesControlService_;
    engine::Ref<FatalitiesSpawnService> fatalitiesSpawnService_;
    engine::Ref<SynergiesDependenciesContainerService> synergiesDependenciesContainerService_;
    engine::Ref<AugmentsDataController> augmentsDataController_;
    bool initialized_ = false;
};

} // namespace vexium
