#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// The size of an experience pickup: key of its pool, its template and its value, and what a dying
// enemy drops.
enum class ExperienceLootType {
    Low = 0,
    Medium = 1,
    High = 2,
};

template <> struct EnumNames<ExperienceLootType> {
    static constexpr EnumNameEntry<ExperienceLootType> entries[] = {
        {ExperienceLootType::Low, "Low"},
        {ExperienceLootType::Medium, "Medium"},
        {ExperienceLootType::High, "High"},
    };
};

} // namespace vexium
