#pragma once

#include "weapons/MeleeWeapon.h"

namespace vexium {

// The shovel: two attack animations by default.
class Lopata : public MeleeWeapon {
public:
    static constexpr int kDefaultAttacksAmount = 2;

protected:
    void PlayCue() override;
};

} // namespace vexium
