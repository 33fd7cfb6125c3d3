#pragma once

#include "core/collections/GenericDictionary.h"
#include "powers/model/FatalityType.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace vexium {

// Each fatality's picture (a sprite id of the look table).
class FatalitiesRenderContainerSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/FatalityRenders";

    using RendersTable = GenericDictionary<FatalityType, std::string>;

    FatalitiesRenderContainerSo() = default;
    explicit FatalitiesRenderContainerSo(RendersTable renders) : fatalitiesRenders_(std::move(renders)) {}

    static FatalitiesRenderContainerSo FromJson(const nlohmann::json& json);

    bool ContainsKey(FatalityType key) const { return fatalitiesRenders_.ContainsKey(key); }
    // Throws std::out_of_range for a type without a picture.
    const std::string& operator[](FatalityType key) const { return fatalitiesRenders_[key]; }

private:
    RendersTable fatalitiesRenders_;
};

} // namespace vexium
