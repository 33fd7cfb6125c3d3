// The pooled one-shot visual of the run powers: shown while it plays, one callback after its time,
// none when it is reset first, only the newest when it is started again.

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "powers/effects/AugmentAnimatedPresetEffect.h"

#include <gtest/gtest.h>

using namespace vexium;

namespace {

// Plays one effect, set to last 0.5 s, in a bare world stepped by hand. AnimateEffect shows the
// animated child and starts the wait, and ResetEffect or switching the object off ends both. The
// tests step to either side of the 0.5 s and read the child's active flag and the callbacks
// counter.
class PresetEffect : public ::testing::Test {
protected:
    PresetEffect() {
        engine::GameObject& root = world.CreateGameObject("Blast");
        engine::GameObject& animated = world.CreateGameObject("Animated", &root.GetTransform());
        animated.SetActive(false);
        effect = &root.AddComponent<AugmentAnimatedPresetEffect>();
        effect->SetEffectAnimator(animated.AddComponent<engine::Animator>());
        effect->SetAnimationTime(0.5f);
        picture = &animated;
    }
    void Run(double seconds) {
        // Fixed steps of 0.02 s, 50 to the second. Adding 0.5 rounds to the nearest whole step, so
        // a product a hair under 20 still gives 20 steps.
        for (int i = 0; i < static_cast<int>(seconds * 50.0 + 0.5); ++i) {
            world.Step(0.02);
        }
    }

    engine::World world;
    AugmentAnimatedPresetEffect* effect = nullptr;
    engine::GameObject* picture = nullptr;
    int callbacks = 0;
};

TEST_F(PresetEffect, CallsBackOnceAfterItsTimeAndStaysShownUntilReset) {
    effect->AnimateEffect([this](AugmentAnimatedEffectBase& done) {
        EXPECT_EQ(&done, effect);
        ++callbacks;
    });
    EXPECT_TRUE(picture->ActiveSelf());
    Run(0.4);
    EXPECT_EQ(callbacks, 0);
    Run(0.2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(picture->ActiveSelf()) << "the client hides it by returning it";
    effect->ResetEffect();
    EXPECT_FALSE(picture->ActiveSelf());
}

TEST_F(PresetEffect, AResetWhilePlayingMakesNoCallbackAndARestartKeepsOnlyTheNewest) {
    // Adds 100 where the callback must not run and 1 where it must, so the total shows which of
    // them ran.
    effect->AnimateEffect([this](AugmentAnimatedEffectBase&) { callbacks += 100; });
    Run(0.2);
    effect->ResetEffect();
    Run(1.0);
    EXPECT_EQ(callbacks, 0);

    effect->AnimateEffect([this](AugmentAnimatedEffectBase&) { callbacks += 100; });
    Run(0.3);
    effect->AnimateEffect([this](AugmentAnimatedEffectBase&) { callbacks += 1; });
    // 0.6 s after the first start but only 0.3 s after the second: the old wait would have ended
    // by now, the new one ends in the next 0.3 s.
    Run(0.3);
    EXPECT_EQ(callbacks, 0) << "the first wait was replaced";
    Run(0.3);
    EXPECT_EQ(callbacks, 1);

    // A start without a callback is allowed, and switching the object off has the same effect as
    // ResetEffect.
    effect->AnimateEffect(nullptr);
    effect->GetGameObject().SetActive(false);
    EXPECT_FALSE(picture->ActiveSelf()) << "returning it to its pool resets it";
    EXPECT_FALSE(effect->IsPlaying());
}

} // namespace
