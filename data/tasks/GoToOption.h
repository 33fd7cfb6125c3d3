#pragma once

#include "core/utilities/EnumExtensions.h"

namespace vexium {

// Where the tasks popup's go button leads.
enum class GoToOption {
    Weaponry = 0,
    Evolve = 1,
    Home = 2,
    ChapterChest = 3,
    Store = 4,
};

template <> struct EnumNames<GoToOption> {
    static constexpr EnumNameEntry<GoToOption> entries[] = {
        {GoToOption::Weaponry, "Weaponry"}, {GoToOption::Evolve, "Evolve"},
        {GoToOption::Home, "Home"},         {GoToOption::ChapterChest, "ChapterChest"},
        {GoToOption::Store, "Store"},
    };
};

} // namespace vexium
