#include "core/ui/FpsTracker.h"

#include "engine/core/World.h"

#include <cmath>

namespace vexium {

std::string FpsTracker::FormatRate(float framesPerSecond) {
    // The default rounding mode sends halves to the even neighbour.
    return std::to_string(static_cast<long long>(std::nearbyint(framesPerSecond)));
}

void FpsTracker::Start() {
    StartRoutine(Track());
}

engine::Routine FpsTracker::Track() {
    while (true) {
        const double frame = GetWorld().Time().UnscaledDeltaTime();
        // A frame without duration (the first of all) has no rate to show.
        if (frame > 0.0) {
            count_ = static_cast<float>(1.0 / frame);
            if (engine::Text* const text = fpsText_.Get()) {
                text->SetText(FormatRate(count_));
            }
        }
        co_await engine::WaitForSecondsRealtime(kRefreshSeconds);
    }
}

} // namespace vexium
