#pragma once

#include "core/collections/GenericDictionary.h"
#include "data/augments/AugmentType.h"
#include "powers/model/SynergyType.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace vexium {

// The two-way map between the augments and their synergies, kept as two separate tables.
class AugmentsToSynergiesContainerSo {
public:
    static constexpr std::string_view kAssetPath = "Powers/AugmentsToSynergies";

    using AugmentsTable = GenericDictionary<AugmentType, SynergyType>;
    using SynergiesTable = GenericDictionary<SynergyType, AugmentType>;

    AugmentsToSynergiesContainerSo() = default;
    AugmentsToSynergiesContainerSo(AugmentsTable augmentsToSynergies, SynergiesTable synergiesToAugments)
        : augmentsToSynergiesContainer_(std::move(augmentsToSynergies)),
          synergiesToAugmentsContainer_(std::move(synergiesToAugments)) {}

    // Throws for a missing field or an unknown name, and when the two tables disagree: a synergy
    // naming an augment whose own synergy is another one, or the other way round.
    static AugmentsToSynergiesContainerSo FromJson(const nlohmann::json& json);

    bool ContainsKey(AugmentType augment) const { return augmentsToSynergiesContainer_.ContainsKey(augment); }
    bool ContainsKey(SynergyType synergy) const { return synergiesToAugmentsContainer_.ContainsKey(synergy); }
    // Each throws std::out_of_range for a key its table lacks.
    SynergyType operator[](AugmentType augment) const { return augmentsToSynergiesContainer_[augment]; }
    AugmentType operator[](SynergyType synergy) const { return synergiesToAugmentsContainer_[synergy]; }

private:
    AugmentsTable augmentsToSynergiesContainer_;
    SynergiesTable synergiesToAugmentsContainer_;
};

} // namespace vexium
