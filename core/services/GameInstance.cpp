#include "core/services/GameInstance.h"

namespace vexium {

namespace {

GameInstance*& CurrentInstance() {
    static GameInstance* current = nullptr;
    return current;
}

} // namespace

GameInstance::GameInstance() : previous_(CurrentInstance()), pushed_(true) {
    CurrentInstance() = this;
}

GameInstance::~GameInstance() {
    // Instances end in the reverse order of their start; one ended out of turn hands back its own
    // predecessor only if it is still the current one.
    if (pushed_ && CurrentInstance() == this) {
        CurrentInstance() = previous_;
    }
    // Parts may reach the current instance while they go (a listener's last reference, a
    // service's component): they find the one before, never this half-destroyed one.
    parts_.clear();
}

GameInstance& GameInstance::Current() {
    if (GameInstance* const current = CurrentInstance()) {
        return *current;
    }
    // The process's own, for a program that never made one.
    static GameInstance process{ProcessTag{}};
    return process;
}

} // namespace vexium
