#pragma once

namespace vexium {

// The standing-still bonus: how long the hero has to stand still, how often that is checked, and
// the attack-interval and reload-time factors the weapons get while it is on.
class HeroSpotAttackConfigSo {
public:
    HeroSpotAttackConfigSo() = default;
    HeroSpotAttackConfigSo(float activationDelay, float checkDelay, float attackSpeedModifier,
                           float reloadTimeModifier)
        : activationDelay_(activationDelay), checkDelay_(checkDelay),
          attackSpeedModifier_(attackSpeedModifier), reloadTimeModifier_(reloadTimeModifier) {}

    // Seconds of standing still before the bonus switches on.
    float ActivationDelay() const { return activationDelay_; }
    // Seconds between two checks.
    float CheckDelay() const { return checkDelay_; }
    float AttackSpeedModifier() const { return attackSpeedModifier_; }
    float ReloadTimeModifier() const { return reloadTimeModifier_; }

private:
    float activationDelay_ = 0.5f;
    float checkDelay_ = 0.1f;
    float attackSpeedModifier_ = 0.8f;
    float reloadTimeModifier_ = 0.8f;
};

} // namespace vexium
