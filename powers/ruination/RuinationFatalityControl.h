#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "powers/augments/AugmentBase.h"
#include "powers/ruination/RuinationFatalityConfigSo.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Random;
} // namespace engine

namespace vexium {

class HeroController;
class RuinationLasersController;

// Ruination: every cooldown it is ready, and its use drops a volley of lasers on enemies near the
// hero, those closest first; each laser strikes every enemy round it.
class RuinationFatalityControl : public AugmentBase {
public:
    static constexpr std::size_t kCollidersCacheSize = 60;
    // Enemies further than this from the hero are never aimed at.
    static constexpr float kTargetsSearchRadius = 20.0f;

    void InitializeAugment() override;
    void ActivateAugment() override;
    void DeactivateAugment() override;
    bool IsAugmentReady() override { return activated_ && readyToUse_; }
    void UseAugment(const std::function<void(bool)>& completeCallback) override;

    // Template set-up.
    void SetRuinationFatalityConfig(std::shared_ptr<const RuinationFatalityConfigSo> config) {
        ruinationFatalityConfig_ = std::move(config);
    }
    void SetRuinationLasersController(RuinationLasersController& lasers) {
        ruinationLasersController_ = lasers;
    }

    // Where a volley's `amount` lasers fall, given the enemies found round `centre` (in the query's
    // order): shuffled, those within `radius` first; enemies are repeated only once every one has a
    // laser; with no enemy, random points of the square of half-side `radius` round the centre.
    static std::vector<engine::Vector2> TargetPositions(std::vector<engine::Vector2> found,
                                                        engine::Vector2 centre, int amount, float radius,
                                                        engine::Random& random);

protected:
    void OnDestroy() override;

private:
    engine::Routine CooldownRoutine();
    void RestartCooldown();

    std::shared_ptr<const RuinationFatalityConfigSo> ruinationFatalityConfig_ =
        std::make_shared<const RuinationFatalityConfigSo>();
    engine::Ref<RuinationLasersController> ruinationLasersController_;
    engine::Ref<HeroController> heroController_;
    std::array<engine::Collider2D*, kCollidersCacheSize> collidersCache_{};
    engine::RoutineHandle cooldownRoutine_;
    bool readyToUse_ = false;
    bool activated_ = false;
    bool initialized_ = false;
};

} // namespace vexium
