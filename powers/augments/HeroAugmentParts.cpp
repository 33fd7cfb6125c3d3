/*
 * Packs the hero's power components into two callbacks for the code that builds the hero. The
 * first adds the components to the root object; the second links them to each other and to the
 * hero's own parts, and returns the two that need initialising.
 */
#include "powers/augments/HeroAugmentParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "powers/augments/AugmentsControl.h"
#include "powers/augments/AugmentsHeroInformationConnector.h"
#include "powers/augments/AugmentsSpawnControl.h"
#include "powers/augments/CharacterAugmentsControl.h"
#include "powers/fatalities/FatalitiesControl.h"
#include "powers/fatalities/FatalitiesSpawnControl.h"

namespace vexium {

HeroPowerParts HeroAugmentParts() {
    HeroPowerParts parts;
    parts.add = [](engine::GameObject& root) {
        root.AddComponent<AugmentsSpawnControl>();
        root.AddComponent<AugmentsControl>();
        root.AddComponent<FatalitiesSpawnControl>();
        root.AddComponent<FatalitiesControl>();
        root.AddComponent<AugmentsHeroInformationConnector>();
        root.AddComponent<CharacterAugmentsControl>();
    };
    parts.connect = [](engine::GameObject& root, HeroController& controller, HeroStatsController& stats,
                       HeroDamageable& damageable) {
        // Relies on add having run on this same root: the components are looked up and
        // dereferenced straight away.
        AugmentsSpawnControl& augments = *root.GetComponent<AugmentsSpawnControl>();
        AugmentsHeroInformationConnector& connector = *root.GetComponent<AugmentsHeroInformationConnector>();
        CharacterAugmentsControl& characterAugments = *root.GetComponent<CharacterAugmentsControl>();
        // Augment copies get a child object of their own, since ClearAugments destroys the
        // children of this parent; with the root as parent it would take the hero's other children
        // along.
        augments.SetAugmentsParentTransform(
            root.GetWorld().CreateGameObject("Augments", &root.GetTransform()).GetTransform());
        FatalitiesSpawnControl& fatalities = *root.GetComponent<FatalitiesSpawnControl>();
        fatalities.SetFatalitiesParentTransform(
            root.GetWorld().CreateGameObject("Fatalities", &root.GetTransform()).GetTransform());
        connector.SetHeroParts(controller, stats, damageable);
        characterAugments.SetAugmentsSpawnControl(augments);
        characterAugments.SetAugmentsControl(*root.GetComponent<AugmentsControl>());
        characterAugments.SetFatalitiesSpawnControl(fatalities);
        characterAugments.SetFatalitiesControl(*root.GetComponent<FatalitiesControl>());
        // The connector is listed before the augment start-up, so a caller that initialises in
        // this order has the hero connected before augments read it for their base damage.
        return std::vector<engine::Ref<engine::Component>>{engine::Ref<engine::Component>(connector),
                                                           engine::Ref<engine::Component>(characterAugments)};
    };
    return parts;
}

} // namespace vexium
