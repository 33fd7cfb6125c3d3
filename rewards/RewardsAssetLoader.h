#pragma once

#include "core/utilities/DataFileLoader.h"
#include "engine/persist/Resources.h"

#include <optional>
#include <string_view>

namespace vexium {

// Reads one data file of the run rewards through T::FromJson. A missing file, or one that FromJson
// refuses (it throws with the field and the reason), is logged as an error naming the file and
// gives nothing, so the caller runs without that table rather than on half of it.
template <class T> std::optional<T> LoadRewardsAsset(const engine::Resources& assets, std::string_view path) {
    return LoadDataFile<T>(assets, path, "Run rewards");
}

} // namespace vexium
