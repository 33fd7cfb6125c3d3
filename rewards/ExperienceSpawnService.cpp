/*
 * Turns amounts of experience into pooled orbs. Initialization builds a pool for each size with a
 * template; after that a caller takes a single orb or has an amount split, where the counts per
 * size are worked out first and the orbs then drawn from the pools. Hooks on the pools record
 * which orbs are out, and clearing relies on that record to call them back. The remainder of a
 * split stays in the service until the next split or clearing.
 */
#include "rewards/ExperienceSpawnService.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/EnumExtensions.h"
#include "engine/platform/Log.h"
#include "rewards/DroppableCollectorService.h"

#include <algorithm>

namespace vexium {

namespace {

// The split is greedy, so this order has to run from the most valuable size to the least.
constexpr ExperienceLootType kSizesLargestFirst[] = {ExperienceLootType::High, ExperienceLootType::Medium,
                                                     ExperienceLootType::Low};

// The enum value is the index into the distribution array, so it must stay below
// ExperienceTypesCount.
std::size_t Slot(ExperienceLootType type) {
    return static_cast<std::size_t>(type);
}

} // namespace

void ExperienceSpawnService::InitializeService() {
    // A second run would rebuild the pools and discard those whose orbs may still be out.
    if (initialized_) {
        return;
    }
    droppableCollectorService_ = ServicesContainer::GetService<DroppableCollectorService>();
    InitializePoolsDict();
    experienceSpawnDistribution_.fill(0);
    initialized_ = true;
}

void ExperienceSpawnService::ConnectSpawnPoint(engine::GameObject& spawnTransformParent) {
    spawnTransformParent_ = spawnTransformParent;
    // Pools that already exist are given the new parent here; pools built later pick it up from
    // the field.
    for (auto& [type, pool] : experiencePoolsDict_) {
        pool->SetParent(spawnTransformParent_);
    }
}

void ExperienceSpawnService::InitializePoolsDict() {
    experiencePoolsDict_.clear();
    if (!templatesConfiguration_) {
        return;
    }
    for (const ExperienceLootType type : templatesConfiguration_->TemplateKeys()) {
        const int value = GetExperienceValue(type);
        Pool::Hooks hooks;
        hooks.onGet = [this](XpDroppable& orb) {
            // The orb is recorded before the collector hears of it, so it already counts as
            // spawned at that point.
            spawnedXpCache_.emplace_back(&orb);
            if (DroppableCollectorService* const collector = droppableCollectorService_.Get()) {
                collector->HandleDroppableSpawn(orb);
            }
        };
        hooks.onRelease = [this](XpDroppable& orb) {
            // Also sweeps out entries whose orb no longer exists.
            std::erase_if(spawnedXpCache_, [&orb](const engine::Ref<XpDroppable>& spawned) {
                return spawned.Get() == nullptr || spawned.Get() == &orb;
            });
        };
        engine::Prefab orbTemplate = (*templatesConfiguration_)[type];
        // A new orb is worth its size's value until a spawn sets its own.
        engine::Prefab valued(orbTemplate.Name(), [orbTemplate, value](engine::GameObject& root) {
            // The original template runs first, since it adds the XpDroppable that receives the
            // value.
            orbTemplate.Build(root);
            if (XpDroppable* const orb = root.GetComponent<XpDroppable>()) {
                orb->SetRewardXp(static_cast<float>(value));
            }
        });
        experiencePoolsDict_.emplace(type, std::make_unique<Pool>(GetWorld(), std::move(valued),
                                                                  spawnTransformParent_, std::move(hooks)));
    }
}

ExperienceSpawnService::Pool* ExperienceSpawnService::GetAttachedPool(ExperienceLootType type) const {
    const auto found = experiencePoolsDict_.find(type);
    return found != experiencePoolsDict_.end() ? found->second.get() : nullptr;
}

XpDroppable* ExperienceSpawnService::GetExperience(ExperienceLootType type) {
    Pool* const pool = GetAttachedPool(type);
    if (pool == nullptr) {
        engine::Log::Error("Experience: no orb template of size " + EnumExtensions::NameOf(type));
        return nullptr;
    }
    return pool->Get();
}

int ExperienceSpawnService::GetExperienceValue(ExperienceLootType type) const {
    return valuesConfiguration_ && valuesConfiguration_->ContainsKey(type) ? (*valuesConfiguration_)[type]
                                                                           : 0;
}

void ExperienceSpawnService::GetExperienceNonAlloc(int experienceAmount,
                                                   std::vector<XpDroppable*>& experience) {
    experience.clear();
    if (experienceAmount <= 0) {
        // Clears the counts of the last split but leaves the carried experience for the next one.
        experienceSpawnDistribution_.fill(0);
        return;
    }
    CalculateExperienceDistribution(experienceAmount);
    FillListByDistribution(experience);
}

// With sizes worth 10, 5 and 2, an amount of 28 gives 2 High (8 left), 1 Medium (3 left) and 1
// Low, and carries 1. A following amount of 9 then counts as 10 and gives 1 High.
void ExperienceSpawnService::CalculateExperienceDistribution(int experienceAmount) {
    experienceSpawnDistribution_.fill(0);
    int left = experienceAmount + carriedExperience_;
    for (const ExperienceLootType type : kSizesLargestFirst) {
        const int value = GetExperienceValue(type);
        // A size without an orb (no template) or without a worth cannot take a share.
        if (value <= 0 || GetAttachedPool(type) == nullptr) {
            continue;
        }
        const int count = left / value;
        experienceSpawnDistribution_[Slot(type)] = count;
        left -= value * count;
        if (left <= 0) {
            break;
        }
    }
    // Replaces the old carry, which was already added at the top. If no size can take a share, the
    // whole amount is carried.
    carriedExperience_ = std::max(left, 0);
}

void ExperienceSpawnService::FillListByDistribution(std::vector<XpDroppable*>& experience) {
    int total = 0;
    for (const int count : experienceSpawnDistribution_) {
        total += count;
    }
    experience.reserve(static_cast<std::size_t>(total));
    for (const ExperienceLootType type :
         {ExperienceLootType::Low, ExperienceLootType::Medium, ExperienceLootType::High}) {
        Pool* const pool = GetAttachedPool(type);
        // A null from the pool is skipped, so the list can end up shorter than the reserved total.
        for (int i = 0; pool != nullptr && i < experienceSpawnDistribution_[Slot(type)]; ++i) {
            if (XpDroppable* const orb = pool->Get()) {
                experience.push_back(orb);
            }
        }
    }
}

void ExperienceSpawnService::ClearExperiencePools() {
    // Works on a copy, because a release runs the hook that erases from spawnedXpCache_ and would
    // upset a loop over it.
    const std::vector<engine::Ref<XpDroppable>> spawned = spawnedXpCache_;
    for (const engine::Ref<XpDroppable>& orb : spawned) {
        if (XpDroppable* const live = orb.Get()) {
            live->ForceReleaseToPool();
        }
    }
    spawnedXpCache_.clear();
    for (auto& [type, pool] : experiencePoolsDict_) {
        // Comes after the releases, so that the orbs just sent home are emptied out too.
        pool->Clear();
    }
    carriedExperience_ = 0;
}

std::size_t ExperienceSpawnService::SpawnedCount() const {
    // Counts live orbs instead of taking the list's size, as entries of destroyed orbs stay until
    // the next release sweeps them.
    return static_cast<std::size_t>(
        std::count_if(spawnedXpCache_.begin(), spawnedXpCache_.end(),
                      [](const engine::Ref<XpDroppable>& orb) { return orb.Get() != nullptr; }));
}

std::size_t ExperienceSpawnService::IdleCount(ExperienceLootType type) const {
    const Pool* const pool = GetAttachedPool(type);
    return pool != nullptr ? pool->CountInactive() : 0;
}

} // namespace vexium
