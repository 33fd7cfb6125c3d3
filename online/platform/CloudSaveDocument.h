#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vexium {

// One player's cloud copy of their progress. A field left empty is absent from the document. Each
// progress record is held in its save-file form (typed and checksummed), so a reader can tell a
// damaged or mismatched record from a sound one before anything is applied.
struct CloudSaveDocument {
    std::optional<bool> hasPlayedOnce;
    std::optional<std::string> UserName;
    std::optional<std::string> UserID;
    std::optional<std::vector<std::byte>> AugmentsDataProgress;
    std::optional<std::vector<std::byte>> WeaponDataProgress;
    std::optional<std::vector<std::byte>> MainDataProgress;
    std::optional<std::vector<std::byte>> ExperienceDataProgress;
    std::optional<std::vector<std::byte>> HeroDataProgress;
    std::optional<std::vector<std::byte>> LocationDataProgress;
    std::optional<std::vector<std::byte>> ShopDataProgress;

    bool operator==(const CloudSaveDocument&) const = default;
};

} // namespace vexium
