#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The five fatalities: the super-abilities a run gains when a recipe of four augments is complete.
enum class FatalityType : int {
    Destruction = 0,
    Ruination = 1,
    Rampage = 2,
    Supremacy = 3,
    Resistance = 4,
};

template <> struct EnumNames<FatalityType> {
    static constexpr EnumNameEntry<FatalityType> entries[] = {
        {FatalityType::Destruction, "Destruction"}, {FatalityType::Ruination, "Ruination"},
        {FatalityType::Rampage, "Rampage"},         {FatalityType::Supremacy, "Supremacy"},
        {FatalityType::Resistance, "Resistance"},
    };
};

} // namespace vexium
