#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

#include <string>

namespace vexium {

// The frame rate on screen: ten times a real-time second it shows the rate of the last frame,
// rounded to a whole number (halves to the even neighbour).
class FpsTracker : public engine::Component {
public:
    static constexpr double kRefreshSeconds = 0.1;

    // The rate as shown: "60" for 60.2, "62" for 62.5.
    static std::string FormatRate(float framesPerSecond);

    float Count() const { return count_; }

    // Scene set-up.
    void SetFpsText(engine::Text& text) { fpsText_ = text; }

protected:
    void Start() override;

private:
    engine::Routine Track();

    engine::Ref<engine::Text> fpsText_;
    float count_ = 0.0f;
};

} // namespace vexium
