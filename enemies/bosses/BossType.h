#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The boss kind a boss's config names; descriptive only.
enum class BossType {
    BluoBoss = 0,
    CerberoBoss = 1,
    BazookaBoss = 2,
    HimeraBoss = 3,
};

template <> struct EnumNames<BossType> {
    static constexpr EnumNameEntry<BossType> entries[] = {
        {BossType::BluoBoss, "BluoBoss"},
        {BossType::CerberoBoss, "CerberoBoss"},
        {BossType::BazookaBoss, "BazookaBoss"},
        {BossType::HimeraBoss, "HimeraBoss"},
    };
};

} // namespace vexium
