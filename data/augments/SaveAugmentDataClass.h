#pragma once

#include "data/augments/AugmentVariant.h"

#include <string_view>
#include <vector>

namespace vexium {

// The content of the augment file: every augment's level and shards.
struct SaveAugmentDataClass {
    static constexpr std::string_view kTypeName = "SaveAugmentDataClass";

    std::vector<AugmentVariant> AugmentsList;

    bool operator==(const SaveAugmentDataClass&) const = default;

    template <class Archive> void Serialize(Archive& ar) { ar(AugmentsList); }
};

} // namespace vexium
