#pragma once

namespace vexium {

// Config asset of the start-up.
class InitializeManagerConfigSo {
public:
    InitializeManagerConfigSo() = default;
    explicit InitializeManagerConfigSo(float initializationTimeout)
        : initializationTimeout_(initializationTimeout) {}

    // Seconds of game time the start-up waits at most for the online services before it opens the
    // game with whatever they have reached.
    float InitializationTimeout() const { return initializationTimeout_; }

private:
    float initializationTimeout_ = 10.0f;
};

} // namespace vexium
