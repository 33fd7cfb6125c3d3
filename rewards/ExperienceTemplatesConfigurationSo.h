#pragma once

#include "core/collections/GenericDictionary.h"
#include "core/types/ExperienceLootType.h"
#include "engine/core/Prefab.h"

#include <vector>

namespace vexium {

// The orb template of each size.
class ExperienceTemplatesConfigurationSo {
public:
    using TemplatesTable = GenericDictionary<ExperienceLootType, engine::Prefab>;

    ExperienceTemplatesConfigurationSo() = default;
    explicit ExperienceTemplatesConfigurationSo(TemplatesTable templates)
        : expTemplatesDict_(std::move(templates)) {}

    bool ContainsKey(ExperienceLootType type) const { return expTemplatesDict_.ContainsKey(type); }
    // Throws std::out_of_range for a size without a template.
    const engine::Prefab& operator[](ExperienceLootType type) const { return expTemplatesDict_[type]; }
    // The sizes that have a template, in table order.
    std::vector<ExperienceLootType> TemplateKeys() const { return expTemplatesDict_.Keys(); }

private:
    TemplatesTable expTemplatesDict_;
};

} // namespace vexium
