#pragma once

#include "core/services/InstantService.h"
#include "core/types/ExperienceLootType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "rewards/DroppablePool.h"
#include "rewards/ExperienceTemplatesConfigurationSo.h"
#include "rewards/ExperienceValuesConfigurationSo.h"
#include "rewards/XpDroppable.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vexium {

class DroppableCollectorService;

// Owns the experience orbs: one pool per orb size, single orbs of a size (one per killed enemy) and
// the split of an amount into orbs, largest first. What an amount leaves below the smallest orb is
// carried into the next split of the run rather than lost. At the end of every run every orb goes
// home and the pools are emptied.
class ExperienceSpawnService : public InstantService {
public:
    static constexpr std::size_t ExperienceTypesCount = 3;

    // Once: fetches the collector and builds a pool for every size that has a template. The
    // collector must be installed before this service.
    void InitializeService() override;
    // The parent of the orbs made from now on; set by the droppable spawn system at its start.
    void ConnectSpawnPoint(engine::GameObject& spawnTransformParent);

    // An orb of that size from its pool; nullptr (logged) for a size without a template.
    XpDroppable* GetExperience(ExperienceLootType type);
    // The experience an orb of that size grants; 0 for a size without a value.
    int GetExperienceValue(ExperienceLootType type) const;
    // Refills `experience` with the orbs that make up `experienceAmount` (plus what earlier splits
    // carried), listed from the smallest size up; nothing for an amount of 0 or less.
    void GetExperienceNonAlloc(int experienceAmount, std::vector<XpDroppable*>& experience);
    // Every orb out back to its pool, every pool emptied, nothing carried.
    void ClearExperiencePools();

    // Orbs of the last split, by size.
    const std::array<int, ExperienceTypesCount>& ExperienceSpawnDistribution() const {
        return experienceSpawnDistribution_;
    }
    // Experience below the smallest orb, waiting for the next split.
    int CarriedExperience() const { return carriedExperience_; }
    // Orbs handed out and not yet back.
    std::size_t SpawnedCount() const;
    std::size_t IdleCount(ExperienceLootType type) const;

    // Scene set-up, before the installation.
    void SetConfigurations(std::shared_ptr<const ExperienceValuesConfigurationSo> values,
                           std::shared_ptr<const ExperienceTemplatesConfigurationSo> templates) {
        valuesConfiguration_ = std::move(values);
        templatesConfiguration_ = std::move(templates);
    }

private:
    using Pool = DroppablePool<XpDroppable>;

    void InitializePoolsDict();
    void CalculateExperienceDistribution(int experienceAmount);
    void FillListByDistribution(std::vector<XpDroppable*>& experience);
    Pool* GetAttachedPool(ExperienceLootType type) const;

    std::shared_ptr<const ExperienceValuesConfigurationSo> valuesConfiguration_;
    std::shared_ptr<const ExperienceTemplatesConfigurationSo> templatesConfiguration_;
    std::map<ExperienceLootType, std::unique_ptr<Pool>> experiencePoolsDict_;
    std::vector<engine::Ref<XpDroppable>> spawnedXpCache_;
    engine::Ref<DroppableCollectorService> droppableCollectorService_;
    engine::Ref<engine::GameObject> spawnTransformParent_;
    std::array<int, ExperienceTypesCount> experienceSpawnDistribution_{};
    int carriedExperience_ = 0;
    bool initialized_ = false;
};

} // namespace vexium
