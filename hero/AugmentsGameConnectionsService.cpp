#include "hero/AugmentsGameConnectionsService.h"

#include "core/events/PubSubService.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroStatsController.h"

namespace vexium {

void AugmentsGameConnectionsService::InitializeService() {
    if (initialized_) {
        return;
    }
    PubSubService::RegisterListener<ChangeAugmentTestStateEvent>(
        this, &AugmentsGameConnectionsService::HandleChangedTestState);
    initialized_ = true;
}

void AugmentsGameConnectionsService::OnDestroy() {
    PubSubService::UnregisterListener<ChangeAugmentTestStateEvent>(
        this, &AugmentsGameConnectionsService::HandleChangedTestState);
}

void AugmentsGameConnectionsService::ConnectHeroParameters(HeroController& heroController,
                                                           HeroStatsController& heroStatsController,
                                                           HeroDamageable& heroDamageable) {
    heroController_ = heroController;
    heroStatsController_ = heroStatsController;
    heroDamageable_ = heroDamageable;
}

} // namespace vexium
