#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// A boss's own attacks. None is no attack, and what a boss runs while it runs none.
enum class UniqueAttackType {
    Charge = 0,
    FastCharge = 1,
    None = 2,
};

template <> struct EnumNames<UniqueAttackType> {
    static constexpr EnumNameEntry<UniqueAttackType> entries[] = {
        {UniqueAttackType::Charge, "Charge"},
        {UniqueAttackType::FastCharge, "FastCharge"},
        {UniqueAttackType::None, "None"},
    };
};

} // namespace vexium
