/*
 * Passes the hero's controller, stats and damageable to AugmentsGameConnectionsService, which is
 * why SetHeroParts has to run before InitializeOnEnable.
 */
#include "powers/augments/AugmentsHeroInformationConnector.h"

#include "core/services/ServicesContainer.h"
#include "hero/AugmentsGameConnectionsService.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroStatsController.h"

namespace vexium {

void AugmentsHeroInformationConnector::SetHeroParts(HeroController& heroController,
                                                    HeroStatsController& heroStatsController,
                                                    HeroDamageable& heroDamageable) {
    heroController_ = heroController;
    heroStatsController_ = heroStatsController;
    heroDamageable_ = heroDamageable;
}

void AugmentsHeroInformationConnector::InitializeOnEnable() {
    if (initialized_) {
        return;
    }
    // Set before the checks below, so the hand-over is tried once: a later call returns at the top
    // even if the service or a part was absent this time.
    initialized_ = true;
    AugmentsGameConnectionsService* const service =
        ServicesContainer::GetService<AugmentsGameConnectionsService>();
    if (service != nullptr && heroController_ && heroStatsController_ && heroDamageable_) {
        service->ConnectHeroParameters(*heroController_, *heroStatsController_, *heroDamageable_);
    }
}

} // namespace vexium
