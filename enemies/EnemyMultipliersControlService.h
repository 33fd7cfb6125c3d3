#pragma once

#include "core/services/InstantService.h"
#include "enemies/EnemyLocationMultipliersContainerSo.h"
#include "flow/run/RunContext.h"

#include <memory>
#include <utility>

namespace vexium {

// Finds the enemy multipliers of the location the current run plays in.
class EnemyMultipliersControlService : public InstantService {
public:
    // Scene set-up.
    void SetEnemyLocationMultipliersContainer(
        std::shared_ptr<const EnemyLocationMultipliersContainerSo> container) {
        enemyLocationMultipliersContainer_ = std::move(container);
    }

    // Nothing to set up beyond the mark.
    void InitializeService() override { initialized_ = true; }
    bool Initialized() const { return initialized_; }

    // The active location's entry, or none: no run, no location, or no entry for its kind.
    std::shared_ptr<const EnemyLocationMultiplierSo> GetActiveLocationMultiplier() const;

    // The run in progress, whose location it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

private:
    std::shared_ptr<const EnemyLocationMultipliersContainerSo> enemyLocationMultipliersContainer_;
    bool initialized_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
