#pragma once

#include "core/saving/ISaveSerializable.h"

#include <string>
#include <string_view>

namespace vexium {

// Who was last signed in to the cloud services, and whether the player has ever started a run
// (despite its name, isFirstTimePlay is true once the player has played).
struct SaveLastAuthProviderClass : ISaveSerializable {
    static constexpr std::string_view kTypeName = "SaveLastAuthProviderClass";

    std::string userName;
    std::string userId;
    bool isFirstTimePlay = false;

    bool operator==(const SaveLastAuthProviderClass&) const = default;

    template <class Archive> void Serialize(Archive& ar) { ar(userName, userId, isFirstTimePlay); }
};

} // namespace vexium
