#pragma once

#include "core/events/MulticastEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "powers/augments/IAugment.h"
#include "powers/augments/SpawnedAugmentsMap.h"
#include "powers/model/FatalityType.h"

#include <utility>
#include <vector>

namespace vexium {

class AddActiveFatalityEvent;
class AugmentsGameConnectionsService;
class FatalitiesControlService;
class FatalitiesSpawnService;
class GetActiveFatalitiesCollectionEvent;

// The run's fatalities, one per type, in the order their types first joined: at the run's start
// those already granted (none in normal play, since the grants end with each run), during the run
// each completed recipe's fatality, once. In the test mode every fatality that has a template is
// created at the start instead.
class FatalitiesSpawnControl : public engine::Component {
public:
    // Once per hero, right after the augments' loop has started.
    void InitializeFatalities();
    bool ContainsAugment(FatalityType key) const;
    // Destroys every fatality object (the last first) and empties the map; deactivates nothing.
    void ClearFatalities();
    // The map's types, in map order.
    std::vector<FatalityType> KeysCollection() const;
    // The run's fatality of a type, or nullptr.
    IAugment* Fatality(FatalityType key) const;

    // A fatality joined during the run.
    MulticastEvent<FatalityType> OnNewFatalitySpawnEvent;

    // Template set-up: the parent of the fatality objects, and the stored test mode.
    void SetFatalitiesParentTransform(engine::Transform& parent) {
        fatalitiesParent_ = parent.GetGameObject();
    }
    void SetTestMode(bool testMode) { testMode_ = testMode; }

protected:
    virtual void RaiseOnNewFatalitySpawn(FatalityType fatalityType) {
        OnNewFatalitySpawnEvent.Invoke(fatalityType);
    }
    void OnDestroy() override;

private:
    void NormalSpawn();
    void TestSpawn();
    void Spawn(FatalityType type);
    void HandleSpawnFatality(const AddActiveFatalityEvent& e);
    void HandleGetActiveFatalities(const GetActiveFatalitiesCollectionEvent& e);

    engine::Ref<engine::GameObject> fatalitiesParent_;
    bool testMode_ = false;
    engine::Ref<AugmentsGameConnectionsService> augmentsGameConnectionsService_;
    engine::Ref<FatalitiesSpawnService> fatalitiesSpawnService_;
    engine::Ref<FatalitiesControlService> fatalitiesControlService_;
    SpawnedAugmentsMap<FatalityType> fatalitiesDict_;
    bool initialized_ = false;
};

} // namespace vexium
