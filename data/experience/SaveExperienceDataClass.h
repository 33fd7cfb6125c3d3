#pragma once

#include "core/saving/ISaveSerializable.h"

#include <string_view>

namespace vexium {

// The account experience as saved: the total ever gained and the current level.
struct SaveExperienceDataClass : ISaveSerializable {
    static constexpr std::string_view kTypeName = "SaveExperienceDataClass";

    int Experience = 0;
    int CurrentLevel = 0;

    bool operator==(const SaveExperienceDataClass&) const = default;

    template <class Archive> void Serialize(Archive& ar) { ar(Experience, CurrentLevel); }
};

} // namespace vexium
