#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

#include <functional>
#include <vector>

namespace vexium {

// The locations' story panels, one per location. After the run that opens a new chapter the
// chapter's story shows once and the chain behind it goes on when the player closes it; the
// location picker replays the story of a chapter already cleared, and a replay goes on to nothing.
class LocationNarrative : public engine::Component {
public:
    using Callback = std::function<void()>;
    static constexpr int kSkip = engine::Animator::StringToHash("Skip");

    // Every panel, by location index; each is hidden from the start.
    void SetNarrativeLocations(std::vector<engine::Ref<engine::GameObject>> panels);

    // A new location shows its story (when it has a panel) and runs `callback` when it is closed;
    // otherwise `callback` runs at once.
    void DisplayNarrative(int locationIndex, bool isNewLocation, Callback callback);
    // A replay: the panel of that index, with nothing to run when it is closed.
    void DisplayNarrativeFromLocationPicker(int locationIndex);
    // A tap on the shown panel ends its animation.
    void SkipLength();
    void CloseNarrative();

    bool IsShown() const;

private:
    engine::GameObject* PanelOf(int index) const;

    std::vector<engine::Ref<engine::GameObject>> narrativeLocations_;
    engine::Ref<engine::Animator> activeAnimator_;
    Callback callback_;
    int locationIndex_ = 0;
    bool isNewLocation_ = false;
};

} // namespace vexium
