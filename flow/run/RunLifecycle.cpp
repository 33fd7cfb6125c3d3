#include "flow/run/RunLifecycle.h"

#include "core/services/GameInstance.h"

namespace vexium {

RunLifecycle& RunLifecycle::Current() {
    return GameInstance::Current().Part<RunLifecycle>();
}

void RunLifecycle::HeroDied(std::string_view by) const {
    if (answers_.heroDied) {
        answers_.heroDied(by);
    }
}

void RunLifecycle::HeroLose() const {
    if (answers_.heroLose) {
        answers_.heroLose();
    }
}

void RunLifecycle::PlayerWon() const {
    if (answers_.playerWon) {
        answers_.playerWon();
    }
}

void RunLifecycle::PlayerRevived() const {
    if (answers_.playerRevived) {
        answers_.playerRevived();
    }
}

} // namespace vexium
