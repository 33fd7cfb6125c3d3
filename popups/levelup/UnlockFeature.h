#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "popups/levelup/FeatureSprites.h"
#include "tutorial/TutorialTriggerEvent.h"

#include <memory>
#include <string>

namespace vexium {

// The short notice that names and pictures a feature the account just unlocked. After
// NoticeSeconds of real time it hides, raises the badge update channel with 0 and raises a tutorial
// code: WeaponryHint while the tutorial is on step 3.1, else the level it was played for. It also
// plays the "Weaponry" notice when the tutorial asks for it (code WeaponryUnlockNotice).
class UnlockFeature : public engine::Component {
public:
    static constexpr double NoticeSeconds = 0.75;
    static constexpr float FeatureImageSize = 250.0f;
    static constexpr float WeaponImageSize = 500.0f;

    using Sprites = FeatureSprites;

    struct SceneObjects {
        engine::Ref<engine::GameObject> container;
        engine::Ref<engine::Text> textUnlocked;
        engine::Ref<engine::Image> unlockedItemImage;
        engine::Ref<engine::Animator> animator;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    void SetChannels(std::shared_ptr<TutorialTriggerEvent> tutorialTriggerEvent,
                     std::shared_ptr<IntEventChannelSO> updateBadgesChannel) {
        tutorialTriggerEvent_ = std::move(tutorialTriggerEvent);
        updateBadgesChannel_ = std::move(updateBadgesChannel);
    }

    // Plays the notice of an account level: 2 Store, 3 Daily Tasks, 4 Monthly Login, 5 Evolve, 7
    // Shotgun, 10 Sniper, 15 Rifle. Any other level only shows the container.
    void Enable(int currentLvl);

    bool IsPlaying() const { return IsRoutineRunning(unlockAnimationRoutine_); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CycleTutorial(const void* sender, int code);
    void Present(const std::string& text, const std::string& sprite, float size, const char* trigger);
    engine::Routine UnlockRoutine();

    SceneObjects scene_;
    Sprites sprites_;
    std::shared_ptr<TutorialTriggerEvent> tutorialTriggerEvent_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    engine::RoutineHandle unlockAnimationRoutine_;
    int currentLevel_ = 0;
};

} // namespace vexium
