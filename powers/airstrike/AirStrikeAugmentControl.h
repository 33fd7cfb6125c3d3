#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "powers/airstrike/AirStrikeConfigSo.h"
#include "powers/augments/AugmentBase.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Collider2D;
class Random;
} // namespace engine

namespace vexium {

class AirStrikeMissilesControl;
class HeroController;
class HeroStatsController;

// The air strike: ready a reload time after it was activated or last used; a use drops its level's
// rockets round the hero, on the enemies nearest it first. Rocket kills count as air-strike deaths.
class AirStrikeAugmentControl : public AugmentBase {
public:
    // Enemies within this distance of the hero are the strike's candidates, whatever the config.
    static constexpr float kTargetSearchRadius = 20.0f;

    void InitializeAugment() override;
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    void ActivateAugment() override;
    void DeactivateAugment() override;
    bool IsAugmentReady() override;
    void UseAugment(const std::function<void(bool)>& completeCallback) override;

    void SetAirStrikeConfig(std::shared_ptr<const AirStrikeConfigSo> config) {
        airStrikeConfig_ = std::move(config);
    }
    void SetAirStrikeMissilesControl(AirStrikeMissilesControl& missiles) {
        airStrikeMissilesControl_ = missiles;
    }

    int RocketsAmount() const { return rocketsAmount_; }
    int RocketDamage() const { return rocketDamage_; }

    // The points of one strike of `rockets` rockets from the candidates' positions (in the query's
    // order): shuffled, the ones within the priority radius of the centre moved to the front, the
    // first `rockets` taken and any rockets left over sent to candidates drawn at random; without a
    // candidate, random points within the priority radius of the centre on each axis.
    static std::vector<engine::Vector2> TargetPoints(std::vector<engine::Vector2> candidates,
                                                     engine::Vector2 centre, int rockets,
                                                     float priorityRadius, engine::Random& random);

protected:
    void OnDisable() override;

private:
    bool ApplyAirStrike();
    void RestartCooldown();
    engine::Routine CooldownRoutine();

    std::shared_ptr<const AirStrikeConfigSo> airStrikeConfig_ = std::make_shared<const AirStrikeConfigSo>();
    engine::Ref<AirStrikeMissilesControl> airStrikeMissilesControl_;
    engine::Ref<HeroController> heroController_;
    engine::Ref<HeroStatsController> heroStatsController_;
    std::array<engine::Collider2D*, 60> collidersCache_{};
    engine::RoutineHandle cooldownRoutine_;
    int rocketsAmount_ = 0;
    int rocketDamage_ = 0;
    bool readyToUse_ = false;
    bool activated_ = false;
    bool initialized_ = false;
};

} // namespace vexium
