#pragma once

#include "core/channels/EventGainXp.h"
#include "core/channels/EventLevelUp.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/LevelUpSO.h"
#include "weapons/IOnAugmentIncrement.h"

#include <memory>
#include <utility>

namespace vexium {

// The run's level bar on the HUD. Collected experience fills it; once it is full, 0.15 s of real time
// after the last gain, the level rises by as many levels as the experience pays for and the level-up
// channel is raised once with that number. The bar-full effect stays on until the next augment pick.
// Every run (each enabling) starts again at level 1. No level rises while the hero is dead or the run
// is ending: the experience stays in the bar, and a revived hero's full bar is checked again.
class LevelUpController : public engine::Component, public IOnAugmentIncrement {
public:
    static constexpr float LevelCheckDelay = 0.15f;
    static constexpr float DefaultBlinkStep = 0.15f;
    // The bar's own colour, which the blink returns to.
    static constexpr engine::Color BarColor{0.9882353f, 0.6784314f, 0.003921569f, 1.0f};

    struct SceneObjects {
        engine::Ref<engine::Text> levelTMP;
        engine::Ref<engine::Image> fillImage;
        std::shared_ptr<const LevelUpSO> levelUpStats;
        std::shared_ptr<EventLevelUp> levelUpEvent;
        engine::Ref<engine::GameObject> animationFillObject;
        std::shared_ptr<EventGainXp> gainXpEvent;
        engine::Ref<engine::Animator> levelUpAnimator;
        engine::Ref<engine::Image> blinkImage;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    // Handler of the gain-experience channel.
    void RaiseRewardXpEvent(const void* sender, float value);
    // The level check.
    void HandleLevelUp();
    // Ends the bar-full effect.
    void StopBlink();
    // After every augment pick: the bar-full effect ends.
    void OnAugmentIncrement(AugmentType augmentType, int level) override;

    int CurrentLevel() const { return currentLevel_; }
    float CurrentXp() const { return currentXp_; }
    float NextLevelTargetXp() const { return nextLevelTargetXp_; }
    const LevelUpSO& Curve() const;
    bool LevelCheckPending() const { return activateXpTimer_ > 0.0f; }

    float blinkStep = DefaultBlinkStep;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine Blink();
    void OnPlayerRevived();
    void ShowBar();
    void ShowBarFull(bool full);

    SceneObjects scene_;
    int levelsIncreased_ = 0;
    int currentLevel_ = 1;
    float currentXp_ = 0.0f;
    float nextLevelTargetXp_ = 0.0f;
    bool blinkPing_ = false;
    float activateXpTimer_ = -1.0f;
};

} // namespace vexium
