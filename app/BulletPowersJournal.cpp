/*
 * Two event listeners feed three running counters, and Summary turns the totals into one piece of
 * log text. Listen has to run before the first shot that should count, since the counters start at
 * zero and take in nothing earlier.
 */
#include "BulletPowersJournal.h"

#include "core/events/PubSubService.h"
#include "enemies/events/HeroProjectileDealtDamageEvent.h"
#include "weapons/HeroProjectileSpawnEvent.h"
#include "weapons/ProjectileController.h"

namespace vexium_app {

void BulletPowersJournal::Listen() {
    vexium::PubSubService::RegisterListener<vexium::HeroProjectileDealtDamageEvent>(
        token_, [this](const vexium::HeroProjectileDealtDamageEvent& e) {
            const vexium::ProjectileController* const bullet = e.ProjectileController();
            if (bullet == nullptr) {
                return;
            }
            // The two augments are asked about separately, so one hit by a bullet under both adds
            // one to each counter, and the sums can exceed the number of hits.
            bounceHits_ += bullet->IsControlledByAugment(vexium::AugmentType::Ricochet) ? 1 : 0;
            pierceHits_ += bullet->IsControlledByAugment(vexium::AugmentType::Penetrate) ? 1 : 0;
        });
    vexium::PubSubService::RegisterListener<vexium::HeroProjectileSpawnEvent>(
        token_, [this](const vexium::HeroProjectileSpawnEvent& e) {
            piercingReleased_ += e.OuterSpawnBy() == vexium::AugmentType::Penetrate ? 1 : 0;
        });
}

std::string BulletPowersJournal::Summary() const {
    return "the hero's bullets struck " + std::to_string(bounceHits_) + " times bouncing and " +
           std::to_string(pierceHits_) + " times piercing; bounces released " +
           std::to_string(piercingReleased_) + " piercing bullets";
}

} // namespace vexium_app
