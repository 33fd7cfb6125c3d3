#pragma once

#include "core/events/MulticastEvent.h"
#include "core/types/EnemyType.h"
#include "enemies/shared/EnemyConfig.h"
#include "enemies/shared/LocationEnemiesParamsModifiers.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

#include <memory>

namespace vexium {

// The warning on the ground where a wave's enemy is about to appear: shown for a second (a bigger
// look for bosses and mini-bosses), then it asks its pool to take it back, and the pool puts the
// mark's enemy where it stood.
class EnemySpawnMark : public engine::Component {
public:
    // (sender, mark): both this mark.
    using ReleaseEvent = MulticastEvent<EnemySpawnMark&, EnemySpawnMark&>;

    // Seconds of game time between the mark's showing and its enemy's appearance.
    static constexpr double ShowSeconds = 1.0;

    // Template set-up: the two looks.
    void SetLooks(engine::GameObject& simple, engine::GameObject& boss) {
        simple_ = simple;
        boss_ = boss;
    }

    // Called once the pool has handed the mark out, activated and placed it: plays the cue, keeps
    // the entry and its modifiers (or none), shows the look of the entry's kind, reports a final
    // boss, and (re)starts the one-second wait before the release.
    void Enable(std::shared_ptr<const EnemyConfig> e,
                std::shared_ptr<const LocationEnemiesParamsModifiers> enemyParamsModifiers);

    const std::shared_ptr<const EnemyConfig>& AttachedEnemyConfig() const { return enemyConfig_; }
    const std::shared_ptr<const LocationEnemiesParamsModifiers>& EnemyParamsModifiers() const {
        return enemyParamsModifiers_;
    }

    // Bosses and mini-bosses that stand out with the bigger look.
    static bool ShowsBossLook(EnemyType type);
    // The bosses that end a location; their marks are reported.
    static bool IsFinalBoss(EnemyType type);

    // The mark's template: the mark on its root, the ordinary look "Simple" and the boss look
    // "Boss" as children, both hidden.
    static engine::Prefab Template();

    ReleaseEvent OnRelease;

protected:
    // Both looks hidden and the wait stopped.
    void OnDisable() override;

private:
    engine::Routine DestroyRoutine();
    void HideLooks();

    std::shared_ptr<const EnemyConfig> enemyConfig_;
    std::shared_ptr<const LocationEnemiesParamsModifiers> enemyParamsModifiers_;
    engine::Ref<engine::GameObject> simple_;
    engine::Ref<engine::GameObject> boss_;
    engine::RoutineHandle destroyRoutine_;
};

} // namespace vexium
