#pragma once

#include "core/collections/GenericDictionary.h"
#include "powers/model/FatalitySpawnTemplateSo.h"
#include "powers/model/FatalityType.h"

#include <memory>
#include <utility>

namespace vexium {

// The fatalities' spawn table: the template of every fatality that is built.
class FatalitiesSpawnContainerSo {
public:
    using SpawnDictionary = GenericDictionary<FatalityType, std::shared_ptr<const FatalitySpawnTemplateSo>>;

    FatalitiesSpawnContainerSo() = default;
    explicit FatalitiesSpawnContainerSo(SpawnDictionary spawnDict)
        : fatalitiesSpawnDict_(std::move(spawnDict)) {}

    bool ContainsKey(FatalityType key) const { return fatalitiesSpawnDict_.ContainsKey(key); }
    // Throws std::out_of_range for a type without a template.
    const std::shared_ptr<const FatalitySpawnTemplateSo>& operator[](FatalityType key) const {
        return fatalitiesSpawnDict_[key];
    }

private:
    SpawnDictionary fatalitiesSpawnDict_;
};

} // namespace vexium
