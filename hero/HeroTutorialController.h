#pragma once

#include "core/channels/EventLevelUp.h"
#include "core/channels/IntEventChannelSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <memory>

namespace vexium {

// The tutorial's tooltip over the hero: shown when the tutorial asks for it, hidden at the next
// level-up.
class HeroTutorialController : public engine::Component {
public:
    // Template set-up.
    void SetParts(engine::GameObject& tooltip, std::shared_ptr<IntEventChannelSO> startTutorialEvent,
                  std::shared_ptr<EventLevelUp> levelUpEvent) {
        tooltip_ = &tooltip;
        startTutorialEvent_ = std::move(startTutorialEvent);
        levelUpEvent_ = std::move(levelUpEvent);
    }

    void OnStartTutorial(int value);
    void OnLevelUp(const void* sender, int levels);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> tooltip_;
    std::shared_ptr<IntEventChannelSO> startTutorialEvent_;
    std::shared_ptr<EventLevelUp> levelUpEvent_;
};

} // namespace vexium
