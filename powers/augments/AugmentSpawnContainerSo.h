#pragma once

#include "core/collections/GenericDictionary.h"
#include "data/augments/AugmentType.h"
#include "powers/augments/AugmentSpawnTemplateSo.h"

#include <memory>
#include <utility>

namespace vexium {

// The spawn table of the run powers: one template per augment that can be spawned (none for Closed
// and None).
class AugmentSpawnContainerSo {
public:
    using SpawnDictionary = GenericDictionary<AugmentType, std::shared_ptr<const AugmentSpawnTemplateSo>>;

    AugmentSpawnContainerSo() = default;
    explicit AugmentSpawnContainerSo(SpawnDictionary augmentsSpawnDict)
        : augmentsSpawnDict_(std::move(augmentsSpawnDict)) {}

    bool ContainsKey(AugmentType key) const { return augmentsSpawnDict_.ContainsKey(key); }
    const std::shared_ptr<const AugmentSpawnTemplateSo>& operator[](AugmentType key) const {
        return augmentsSpawnDict_[key];
    }

private:
    SpawnDictionary augmentsSpawnDict_;
};

} // namespace vexium
