#pragma once

#include "enemies/EnemyDamageable.h"
#include "engine/core/Routine.h"

namespace vexium {

// The damage intake of the dividing boss's pieces: a fresh piece is invincible for a moment, so
// the hit that split its parent does not reach it.
class DividorDamageable : public EnemyDamageable {
public:
    static constexpr float InvincibilitySeconds = 0.4f;

    void InitializeOnEnable() override;

protected:
    void OnDisable() override;

private:
    engine::Routine InvincibilityRoutine();

    engine::RoutineHandle invincibilityRoutine_;
};

} // namespace vexium
