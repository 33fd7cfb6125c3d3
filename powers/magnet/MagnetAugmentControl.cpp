/*
 * Widens the pickup distance through the collector service. InitializeAugment finds the service
 * and UpdateAugment hands it the level's distance, so the lookup has to come first for a level to
 * take effect.
 */
#include "powers/magnet/MagnetAugmentControl.h"

#include "core/services/ServicesContainer.h"
#include "powers/augments/AugmentRules.h"
#include "rewards/DroppableCollectorService.h"

namespace vexium {

void MagnetAugmentControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    droppableCollectorService_.Reset(ServicesContainer::GetService<DroppableCollectorService>());
    initialized_ = true;
}

void MagnetAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    const float* const distance = AugmentRules::LevelUnit(magnetAugmentConfig_->Units(), augmentLevel);
    // Without a unit for the level, the earlier distance stays.
    if (distance == nullptr) {
        return;
    }
    magnetAdditionalRadius_ = *distance;
    if (DroppableCollectorService* const collector = droppableCollectorService_.Get()) {
        // Passes the level's full distance, not the step up from the previous level.
        collector->SetAdditionalDistance(magnetAdditionalRadius_);
    }
}

} // namespace vexium
