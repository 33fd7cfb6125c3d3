#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

#include <string_view>

namespace vexium {

class MeleeWeapon;

// On a melee weapon's animated model: the attack animations' throw event reaches the weapon.
class MeleeAnimationTriggers : public engine::Component {
public:
    // The name of the animation event that throws.
    static constexpr std::string_view ThrowEvent = "SendShootProjectileTrigger";

    // Template set-up.
    void SetWeapon(MeleeWeapon& weapon) { weapon_.Reset(&weapon); }

    // The throw: the weapon fires a bullet of its kind.
    void SendShootProjectileTrigger();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<MeleeWeapon> weapon_;
    engine::Connection throwEvent_;
};

// The shovel's and the whip's names for it.
using LopataAnimationTriggers = MeleeAnimationTriggers;
using LightWhipAnimationTriggers = MeleeAnimationTriggers;

} // namespace vexium
