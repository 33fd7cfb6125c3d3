#pragma once

#include "enemies/bosses/UniqueAttackBase.h"

#include <memory>

namespace vexium {

class BazookaBodyAnimator;
struct BazookaStatsSo;

// A unique attack of the Bazooka: it is handed the Bazooka's stats and body once.
class BazookaUniqueAttackBase : public UniqueAttackBase {
public:
    // The first call keeps both.
    virtual void Initialize(std::shared_ptr<const BazookaStatsSo> bazookaStats,
                            BazookaBodyAnimator& bodyAnimator) = 0;
};

} // namespace vexium
