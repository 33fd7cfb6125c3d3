#pragma once

#include "rewards/AugmentView.h"
#include "rewards/PulseAnimation.h"
#include "weapons/IOnAugmentIncrement.h"

#include <utility>
#include <vector>

namespace vexium {

// An augment's picture with one pip per run level: the pips it has are shown, the selected augment
// pulses the pip its pick would reach, an augment not in the run is darkened, and a rise of its
// level shows that level's marker.
class AugmentViewWithLevels : public AugmentView, public IOnAugmentIncrement {
public:
    void Render(vexium::AugmentType type, bool pulse, int augmentLevel);
    void RenderLevels(int level, bool pulse);
    void OnAugmentIncrement(vexium::AugmentType augmentType, int level) override;

    // Template set-up: pip i stands for run level i + 1; marker i for the rise to level i + 1.
    void SetLevelParts(std::vector<engine::Ref<PulseAnimation>> levels,
                       std::vector<engine::Ref<engine::GameObject>> levelAugmentIncrement,
                       engine::GameObject& darkMask) {
        levels_ = std::move(levels);
        levelAugmentIncrement_ = std::move(levelAugmentIncrement);
        darkMask_ = darkMask;
    }

    int ShownPips() const;
    bool Darkened() const;

private:
    std::vector<engine::Ref<PulseAnimation>> levels_;
    std::vector<engine::Ref<engine::GameObject>> levelAugmentIncrement_;
    engine::Ref<engine::GameObject> darkMask_;
};

} // namespace vexium
