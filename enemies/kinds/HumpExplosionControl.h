#pragma once

#include "core/pooling/IPoolComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "flow/run/RunContext.h"

namespace engine {
class LegacyAnimation;
}

namespace vexium {

class BobbyExplosionControl;

// The explosion a dead Bobby leaves behind: a pooled charge that blows up where it was left after
// its delay, whatever became of Bobby, and then goes back to its pool.
class HumpExplosionControl : public engine::Component, public IPoolComponent {
public:
    static constexpr const char* ChargeClip = "HumpCharge";

    // Template set-up.
    void SetParts(BobbyExplosionControl& explosionControl, engine::LegacyAnimation& chargeAnimation);

    // The run whose hero the blast may hurt, handed over by the Bobby that leaves the hump.
    void SetRunContext(std::shared_ptr<const RunContext> run);

    // Arms the hump; the mask is not read: the blast looks for enemies on the "Enemy" layer.
    void Explode(float explodeDelay, float explodeRadius, float explodeDamage, int explosionMask);

    const PoolTemplateRef& OriginalTemplate() const override { return originalTemplate_; }
    void SetOriginalTemplate(PoolTemplateRef original) override { originalTemplate_ = std::move(original); }

protected:
    // A hump still charging when the run ends goes back to its pool unexploded.
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleExplosionEnd(bool exploded);
    void ReturnToPool();

    engine::Ref<BobbyExplosionControl> explosionControl_;
    engine::Ref<engine::LegacyAnimation> chargeAnimation_;
    PoolTemplateRef originalTemplate_;
};

} // namespace vexium
