/*
 * Turns a magnet picked up by hand into a sweep of the pickups: Awake looks up the collector, and
 * Collect counts the task, plays the sound, starts the sweep and then releases the magnet.
 */
#include "rewards/MagnetDroppable.h"

#include "core/services/ServicesContainer.h"
#include "data/tasks/DailyWeeklyTasksDataController.h"
#include "flow/playback/AudioManager.h"
#include "rewards/DroppableCollectorService.h"

namespace vexium {

void MagnetDroppable::Awake() {
    droppableCollectorService_ = ServicesContainer::GetService<DroppableCollectorService>();
}

bool MagnetDroppable::Collect(bool manuallyCollected) {
    if (!manuallyCollected) {
        return false;
    }
    if (DailyWeeklyTasksDataController* const tasks = DailyWeeklyTasksDataController::I()) {
        tasks->UpdateTaskRequirement(DailyWeeklyTaskType::CollectNMagnets, 1);
    }
    if (AudioManager* const audio = AudioManager::I()) {
        audio->CollectConsumablesFX();
    }
    if (DroppableCollectorService* const collector = droppableCollectorService_.Get()) {
        collector->CollectAllDroppables();
    }
    // Release comes last, after the steps that still use this object's collector reference.
    RaiseOnRelease(*this);
    return true;
}

} // namespace vexium
