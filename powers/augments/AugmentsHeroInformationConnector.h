#pragma once

#include "enemies/shared/ICreatureInitialize.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace vexium {

class HeroController;
class HeroDamageable;
class HeroStatsController;

// Hands the hero to the run powers' connection service, once, when the hero is first initialised.
class AugmentsHeroInformationConnector : public engine::Component, public ICreatureInitialize {
public:
    void InitializeOnEnable() override;

    // Template set-up: the hero's own parts.
    void SetHeroParts(HeroController& heroController, HeroStatsController& heroStatsController,
                      HeroDamageable& heroDamageable);

private:
    engine::Ref<HeroController> heroController_;
    engine::Ref<HeroStatsController> heroStatsController_;
    engine::Ref<HeroDamageable> heroDamageable_;
    bool initialized_ = false;
};

} // namespace vexium
