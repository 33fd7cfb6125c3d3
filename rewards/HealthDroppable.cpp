/*
 * Carries a health pickup through one use: setting its heal value plays a pop, collecting it
 * raises that value on the heal channel and releases it, and disabling it restores its size for
 * the next use.
 */
#include "rewards/HealthDroppable.h"

#include "engine/core/World.h"
#include "engine/tween/TweenBindings.h"
#include "flow/playback/AudioManager.h"

namespace vexium {

namespace {

constexpr float kPopScale = 2.0f;
constexpr float kPopHalfSeconds = 0.25f;

} // namespace

void HealthDroppable::SetHealAmount(int amount) {
    // A second call during a pop would otherwise leave two sequences scaling the same transform.
    sequence_.Kill();
    engine::Transform& transform = GetTransform();
    // Grows to scale 2 in 0.25 s and shrinks back to 1 in another 0.25 s.
    sequence_ = GetWorld()
                    .Tweens()
                    .CreateSequence()
                    .Append(engine::TweenScale(transform, kPopScale, kPopHalfSeconds))
                    .Append(engine::TweenScale(transform, 1.0f, kPopHalfSeconds));
    healValue_ = amount;
}

bool HealthDroppable::Collect(bool /*manuallyCollected*/) {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->CollectConsumablesFX();
    }
    if (gainHealthEvent_) {
        gainHealthEvent_->RaisedEvent(healValue_);
    }
    // Comes after the heal, so the value is read before the pickup can be handed out again.
    RaiseOnRelease(*this);
    return true;
}

void HealthDroppable::OnDisable() {
    // A pop cut short would leave a reused pickup at a size of its own.
    sequence_.Kill();
    GetTransform().SetLocalScale(engine::Vector3::One());
    LootDroppable::OnDisable();
}

} // namespace vexium
