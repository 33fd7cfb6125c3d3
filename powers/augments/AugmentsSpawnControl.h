#pragma once

#include "core/events/MulticastEvent.h"
#include "data/augments/AugmentType.h"
#include "data/weapons/WeaponVariant.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "powers/augments/IAugment.h"
#include "powers/augments/SpawnedAugmentsMap.h"
#include "rewards/AddActiveAugmentEvent.h"
#include "rewards/GetActiveAugmentsCollectionEvent.h"

#include <utility>
#include <vector>

namespace vexium {

class AugmentSpawnService;
class AugmentsGameConnectionsService;

// The run's augments, one per type, in the order their types first joined: at the run's start those
// in the equipped weapon's slots, each at its weaponry level (at least 1), created under the hero;
// during the run those that join it. In the augment test mode every augment is created instead, each
// at a random level from 1 to 5.
class AugmentsSpawnControl : public engine::Component {
public:
    // Once per hero.
    void InitializeAugments();
    // Destroys every augment object (the last first) and empties the map.
    void ClearAugments();
    bool ContainsAugment(AugmentType key) const;
    // The map's types, in map order.
    std::vector<AugmentType> KeysCollection() const;
    // The run's augment of a type, or nullptr.
    IAugment* Augment(AugmentType key) const;

    // An augment joined during the run.
    MulticastEvent<AugmentType> OnNewAugmentSpawnedEvent;

    // Template set-up: the parent of the augment objects, and the stored test mode.
    void SetAugmentsParentTransform(engine::Transform& parent) { augmentsParent_ = parent.GetGameObject(); }
    void SetTestMode(bool testMode) { testMode_ = testMode; }

protected:
    void OnDestroy() override;

private:
    void NormalSpawn();
    void TestSpawn();
    void SpawnFromData(AugmentType type);
    void Spawn(AugmentType type, int level);
    void HandleSpawnAugment(const AddActiveAugmentEvent& e);
    // Answers with the types of the run's augments.
    void HandleGetActiveAugments(const GetActiveAugmentsCollectionEvent& e);

    engine::Ref<engine::GameObject> augmentsParent_;
    bool testMode_ = false;
    engine::Ref<AugmentsGameConnectionsService> augmentsGameConnectionsService_;
    engine::Ref<AugmentSpawnService> augmentSpawnService_;
    WeaponVariant equippedWeapon_;
    SpawnedAugmentsMap<AugmentType> augmentsDict_;
    bool initialized_ = false;
};

} // namespace vexium
