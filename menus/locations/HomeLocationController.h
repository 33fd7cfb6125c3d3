#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace vexium {

// The home page's panel of the location the next run plays: its name, the best score reached there
// and its picture. Redrawn whenever the page shows and whenever another location is picked.
class HomeLocationController : public engine::Component {
public:
    struct SceneObjects {
        engine::Ref<engine::Text> locationNameText;
        engine::Ref<engine::Text> locationStreakText;
        engine::Ref<engine::Image> locationImage;
        // One picture per location index.
        std::vector<std::string> locationSprites;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    // Listens to the channel from here until the panel is destroyed.
    void SetOnActiveLocationChanged(std::shared_ptr<IntEventChannelSO> channel);

    void UpdateLocationText();
    void UpdateLocationText(int /*ignored*/) { UpdateLocationText(); }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    SceneObjects scene_;
    std::shared_ptr<IntEventChannelSO> onActiveLocationChanged_;
};

} // namespace vexium
