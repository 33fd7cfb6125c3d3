#pragma once

#include <cstddef>
#include <vector>

namespace engine {
class Random;
} // namespace engine

namespace vexium {

class HeroController;

// The rules every augment follows when it reads its level, its damage and its procs.
class AugmentRules {
public:
    AugmentRules() = delete;

    // The damage of a hero without a weapon.
    static constexpr int kDefaultDamage = 60;

    // The level unit of a weaponry level (entry L - 1 for level L), or nullptr for a level outside
    // the list: the augment's values then stay as they are.
    template <class Unit> static const Unit* LevelUnit(const std::vector<Unit>& units, int augmentLevel) {
        const int index = augmentLevel - 1;
        if (index < 0 || static_cast<std::size_t>(index) >= units.size()) {
            return nullptr;
        }
        return &units[static_cast<std::size_t>(index)];
    }

    // The hero the run's powers serve, as the connections service knows it; nullptr before a hero
    // connects or after it is gone.
    static HeroController* ActiveHero();

    // The damage of the hero's first weapon, or kDefaultDamage without a hero or a weapon. Read when
    // a level is applied, so later changes of the weapon do not reach the augment.
    static int AugmentBaseDamage(const HeroController* heroController);

    // A uniform draw in [0, 1], both ends included: a proc when the draw is at most the chance.
    static bool ChanceProcs(engine::Random& random, float chance);
    static bool ChanceProcs(float draw, float chance) { return draw <= chance; }
};

} // namespace vexium
