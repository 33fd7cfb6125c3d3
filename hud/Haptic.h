#pragma once

#include "core/channels/EventHaptic.h"
#include "engine/core/Component.h"

#include <memory>

namespace vexium {

// A short vibration whenever the hero takes damage, while vibration is switched on.
class Haptic : public engine::Component {
public:
    static constexpr int VibrationMilliseconds = 5;

    void SetHapticEvent(std::shared_ptr<EventHaptic> hapticEvent) { hapticEvent_ = std::move(hapticEvent); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHaptic(const void* sender, int value);

    std::shared_ptr<EventHaptic> hapticEvent_;
};

} // namespace vexium
