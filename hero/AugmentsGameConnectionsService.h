#pragma once

#include "core/services/InstantService.h"
#include "engine/core/Object.h"
#include "hero/ChangeAugmentTestStateEvent.h"

namespace vexium {

class HeroController;
class HeroDamageable;
class HeroStatsController;

// How run powers reach the hero of the running run: its controller, stats and damage intake,
// handed over by the hero when it is initialised. Also keeps the augment test mode's switch.
class AugmentsGameConnectionsService : public InstantService {
public:
    // Once: follows the test mode's switch.
    void InitializeService() override;
    void ConnectHeroParameters(HeroController& heroController, HeroStatsController& heroStatsController,
                               HeroDamageable& heroDamageable);
    void HandleChangedTestState(const ChangeAugmentTestStateEvent& e) { testModeActive_ = e.Activated(); }

    // Each nullptr while no hero has connected, or once it is gone.
    HeroController* ActiveHeroController() const { return heroController_.Get(); }
    HeroStatsController* PlayerStatsController() const { return heroStatsController_.Get(); }
    HeroDamageable* AttachedHeroDamageable() const { return heroDamageable_.Get(); }
    bool TestModeActive() const { return testModeActive_; }

protected:
    void OnDestroy() override;

private:
    engine::Ref<HeroController> heroController_;
    engine::Ref<HeroStatsController> heroStatsController_;
    engine::Ref<HeroDamageable> heroDamageable_;
    bool testModeActive_ = false;
    bool initialized_ = false;
};

} // namespace vexium
