#pragma once

#include "core/pooling/PoolTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "powers/airstrike/AirStrikeConfigSo.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace vexium {

class AirStrikeMissile;

// Drops an air strike's rockets on their points one after another, each after a short random
// pause. When it is destroyed with the hero, its rockets still out go with it and their pool is
// emptied.
class AirStrikeMissilesControl : public engine::Component {
public:
    void SetAirStrikeMissileTemplate(PoolTemplateRef missileTemplate) {
        airStrikeMissileTemplate_ = std::move(missileTemplate);
    }
    // Keeps the config the first time only.
    void Initialize(std::shared_ptr<const AirStrikeConfigSo> config);

    // False before it is initialised. Otherwise rockets of an earlier strike not yet placed are
    // dropped and a new strike starts on these points.
    bool TryActivateAirStrike(std::vector<engine::Vector2> points, int missileDamage);

    std::size_t MissilesOut() const { return spawnedMissilesHashSet_.size(); }
    bool Spawning() const { return IsRoutineRunning(spawnMissilesRoutine_); }

protected:
    void OnDestroy() override;

private:
    engine::Routine SpawnMissiles(std::vector<engine::Vector2> points, int missileDamage);
    void PlaceMissile(engine::Vector2 point, int missileDamage);

    PoolTemplateRef airStrikeMissileTemplate_;
    std::shared_ptr<const AirStrikeConfigSo> airStrikeConfig_;
    std::vector<engine::Ref<AirStrikeMissile>> spawnedMissilesHashSet_;
    engine::RoutineHandle spawnMissilesRoutine_;
    bool initialized_ = false;
};

} // namespace vexium
