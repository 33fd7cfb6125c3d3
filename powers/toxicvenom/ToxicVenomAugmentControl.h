#pragma once

#include "core/pooling/PoolTemplate.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "powers/augments/AugmentBase.h"
#include "powers/toxicvenom/ToxicVenomConfigSo.h"

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Collider2D;
} // namespace engine

namespace vexium {

class ApplyToxicVenomEffectEvent;
class EnemyDiedEvent;
class HeroController;
class ToxicVenomSplash;

// ToxicVenom: an ordinary death may throw venom at the nearest enemies round the corpse; a splash
// that lands poisons its target, and each tick of the poison hurts the enemies round the carrier.
// Never ready; it acts through its listeners.
class ToxicVenomAugmentControl : public AugmentBase {
public:
    void InitializeAugment() override;
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    void SetToxicVenomConfig(std::shared_ptr<const ToxicVenomConfigSo> config) {
        toxicVenomConfig_ = std::move(config);
    }
    void SetToxicVenomSplashTemplate(PoolTemplateRef splashTemplate) {
        splashTemplate_ = std::move(splashTemplate);
    }

    float ProcChance() const { return procChance_; }
    float ToxicDamage() const { return toxicDamage_; }
    int PerTickToxicDamage() const { return perTickToxicDamage_; }
    std::size_t SplashesInFlight() const { return spawnedVenomSplashes_.size(); }

    // The damage of one tick: the total spread over two ticks a second, halves to even, at least 1.
    static int PerTickDamage(float toxicDamage, float effectTime);
    // Which of the found enemies get venom: with more than `amount`, the `amount` nearest the centre,
    // nearest first (ties in the found order); otherwise all, in the found order.
    static std::vector<std::size_t> ChooseTargets(const std::vector<engine::Vector2>& positions,
                                                  engine::Vector2 centre, int amount);

protected:
    void OnDisable() override;

private:
    void HandleEnemyDied(const EnemyDiedEvent& e);
    void HandleToxicEffect(const ApplyToxicVenomEffectEvent& e);
    void HandleToxicVenomAnimationFinished(ToxicVenomSplash& splash);

    std::shared_ptr<const ToxicVenomConfigSo> toxicVenomConfig_ =
        std::make_shared<const ToxicVenomConfigSo>();
    PoolTemplateRef splashTemplate_;
    std::array<engine::Collider2D*, 50> enemiesTargetsCache_{};
    std::array<engine::Collider2D*, 25> enemiesOnEffectCache_{};
    std::vector<engine::Ref<ToxicVenomSplash>> spawnedVenomSplashes_;
    engine::Ref<HeroController> heroController_;
    float procChance_ = 0.0f;
    float toxicDamage_ = 0.0f;
    int perTickToxicDamage_ = 0;
    bool initialized_ = false;
};

} // namespace vexium
