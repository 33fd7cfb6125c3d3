#pragma once

#include "engine/core/Object.h"
#include "powers/augments/AugmentBase.h"
#include "powers/magnet/MagnetAugmentConfigSo.h"

#include <memory>
#include <utility>

namespace vexium {

class DroppableCollectorService;

// Magnet: the hero collects every pickup from further away, by the level's distance. The widening
// holds from the level's arrival until the collector forgets it at the end of the run.
class MagnetAugmentControl : public AugmentBase {
public:
    void InitializeAugment() override;
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    // The widening needs no listener: both do nothing.
    void ActivateAugment() override {}
    void DeactivateAugment() override {}

    // Template set-up.
    void SetMagnetAugmentConfig(std::shared_ptr<const MagnetAugmentConfigSo> config) {
        magnetAugmentConfig_ = std::move(config);
    }

    float MagnetAdditionalRadius() const { return magnetAdditionalRadius_; }

private:
    std::shared_ptr<const MagnetAugmentConfigSo> magnetAugmentConfig_ =
        std::make_shared<const MagnetAugmentConfigSo>();
    engine::Ref<DroppableCollectorService> droppableCollectorService_;
    float magnetAdditionalRadius_ = 0.0f;
    bool initialized_ = false;
};

} // namespace vexium
