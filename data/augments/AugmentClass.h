#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The family of an augment, shown by its class icon.
enum class AugmentClass : int {
    Destruction = 0,
    Ruination = 1,
    Rampage = 2,
    Supremacy = 3,
    Resistance = 4,
};

template <> struct EnumNames<AugmentClass> {
    static constexpr EnumNameEntry<AugmentClass> entries[] = {
        {AugmentClass::Destruction, "Destruction"}, {AugmentClass::Ruination, "Ruination"},
        {AugmentClass::Rampage, "Rampage"},         {AugmentClass::Supremacy, "Supremacy"},
        {AugmentClass::Resistance, "Resistance"},
    };
};

} // namespace vexium
