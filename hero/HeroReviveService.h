#pragma once

#include "core/services/InstantService.h"
#include "engine/core/Object.h"

namespace vexium {

class AugmentsGameConnectionsService;

// The revive blast: when the hero is revived, the ordinary enemies around it die, so the hero does
// not come back inside the crowd that killed it. Bosses, mini-bosses, elites and enemies protected
// from kills by events are left. It listens from its start-up on, so it acts before the hero's own
// revive handlers.
class HeroReviveService : public InstantService {
public:
    static constexpr float KillEnemiesRadius = 2.0f;
    // The most enemies one blast looks at.
    static constexpr int QueryBufferSize = 60;

    // Once: finds the augments' connection to the hero and follows the revive event.
    void InitializeService() override;

protected:
    void OnDestroy() override;

private:
    void OnHeroRevive();

    engine::Ref<AugmentsGameConnectionsService> augmentsGameConnectionsService_;
    bool initialized_ = false;
};

} // namespace vexium
