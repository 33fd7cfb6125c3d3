/*
 * Looks up what an augment needs to work out its numbers: the connected hero, the damage of that
 * hero's first weapon, and a random proc, with nullptr or kDefaultDamage where a hero or weapon is
 * absent.
 */
#include "powers/augments/AugmentRules.h"

#include "core/services/ServicesContainer.h"
#include "engine/platform/Random.h"
#include "hero/AugmentsGameConnectionsService.h"
#include "hero/HeroController.h"
#include "weapons/Weapon.h"

namespace vexium {

HeroController* AugmentRules::ActiveHero() {
    const AugmentsGameConnectionsService* const connections =
        ServicesContainer::GetService<AugmentsGameConnectionsService>();
    return connections != nullptr ? connections->ActiveHeroController() : nullptr;
}

int AugmentRules::AugmentBaseDamage(const HeroController* heroController) {
    // Tested first so that Item(0) is not asked of an empty container.
    if (heroController == nullptr || heroController->WeaponsContainer().Count() == 0) {
        return kDefaultDamage;
    }
    const Weapon* const weapon = heroController->WeaponsContainer().Item(0);
    return weapon != nullptr ? weapon->Damage() : kDefaultDamage;
}

bool AugmentRules::ChanceProcs(engine::Random& random, float chance) {
    return ChanceProcs(random.Value(), chance);
}

} // namespace vexium
