#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/SnapScroll.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string_view>

namespace vexium {

class LocationNarrative;

// The location picker: a carousel of the chapter islands. The player picks any open chapter for
// the next run, replays the story of a chapter already cleared, and reads what opens a locked one.
// Closing it may ask for a store rating after the second, third and fifth chapters.
class LocationPicker : public engine::Component {
public:
    static constexpr std::string_view kComingSoon = "Coming soon...";

    struct SceneObjects {
        // The picker's visible root.
        engine::Ref<engine::GameObject> picker;
        engine::Ref<engine::GameObject> selectButton;
        engine::Ref<engine::GameObject> selectedText;
        engine::Ref<engine::Text> lockedText;
        engine::Ref<engine::Text> locationName;
        engine::Ref<engine::SnapScroll> simpleScrollSnap;
        engine::Ref<engine::GameObject> narrativeContainerButton;
        engine::Ref<engine::GameObject> narrativeButton;
        engine::Ref<engine::GameObject> selectContainerButton;
        engine::Ref<LocationNarrative> locationNarrative;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    void SetOnActiveLocationChanged(std::shared_ptr<IntEventChannelSO> channel) {
        onActiveLocationChanged_ = std::move(channel);
    }

    void Show();
    void Close();
    void SelectLocation();
    void DisplayNarrative();
    // The carousel's swipe began: nothing can be chosen while it moves.
    void InSelecting();
    // The carousel came to rest on island `current`.
    void HandleLocationSelected(int current);

    int CurrentLocationIndex() const { return currentLocationIndex_; }
    int CurrentSelectedLocation() const { return currentSelectedLocation_; }

protected:
    void OnEnable() override;

private:
    SceneObjects scene_;
    std::shared_ptr<IntEventChannelSO> onActiveLocationChanged_;
    int currentSelectedLocation_ = 0;
    int currentLocationIndex_ = 0;
};

} // namespace vexium
