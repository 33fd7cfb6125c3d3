// Waiver: its cooldown per level with and without the test mode, the radii of a circle's steps,
// when the use loop may fire it, and the enemies its circles turn back.

#include "powers/PowersRunWorld.h"

#include "enemies/EffectType.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "engine/persist/JsonValue.h"
#include "engine/render/Animator.h"
#include "powers/waiver/WaiverAugmentControl.h"
#include "powers/waiver/WaiverEffectController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexium;

namespace {

// A circle has as many steps as ticks fit in its animation length, and the first step is already
// one tick into the growth. In the third case growth from 0.5 takes 0.2 s, so 0.1 s gives 0.75 and
// 0.2 s gives 1.0, which is held for the other two of the four steps. A length of zero gives no
// steps.
TEST(WaiverCircle, StepsGrowOneTickApartFromTheStartSizeAndHoldTheFullSize) {
    struct Case {
        WaiverCircleEffect circle;
        std::vector<float> fractions;
    };
    const std::vector<Case> cases = {
        {{0.0f, 1.0f, 1.0f}, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}},
        {{1.0f, 1.0f, 0.3f}, {1.0f, 1.0f, 1.0f}},
        {{0.5f, 0.2f, 0.4f}, {0.75f, 1.0f, 1.0f, 1.0f}},
        {{0.0f, 1.0f, 0.0f}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<float> got = WaiverEffectController::StepFractions(c.circle, 0.1f);
        // The sizes must agree before the loop runs, since it uses the same index in both lists.
        ASSERT_EQ(got.size(), c.fractions.size()) << "start " << c.circle.startRadiusPercent;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i], c.fractions[i], 1e-4f) << "step " << i;
        }
    }
}

// The index is zero-based, so [1] is the cooldown of level 2. The test mode takes
// testModeDeltaTime off each entry: 10 - 10 gives 0 and 8 - 10 gives -2. The result is not cut off
// at zero, so code that reads a cooldown must expect a negative one.
TEST(WaiverData, ATickOrARaiseOfZeroIsRefusedAndTheTestModeShortensEveryCooldown) {
    nlohmann::json json = {
        {"waiverRadius", 3.0},
        {"physicsTickTimeDelta", 0.1},
        {"applyEffectTime", 1.1},
        {"reversControlValue", -0.5},
        {"testMode", false},
        {"testModeDeltaTime", 10.0},
        {"waiverCircleEffects",
         {{{"startRadiusPercent", 0.0}, {"raiseCircleLength", 1.0}, {"animationLength", 1.0}}}},
        {"waiverCooldownList", {12.0, 10.0, 8.0}}};
    EXPECT_FLOAT_EQ(WaiverAugmentConfigSo::FromJson(json)[1], 10.0f);
    json["testMode"] = true;
    EXPECT_FLOAT_EQ(WaiverAugmentConfigSo::FromJson(json)[1], 0.0f);
    EXPECT_FLOAT_EQ(WaiverAugmentConfigSo::FromJson(json)[2], -2.0f);
    // Each refused document is a copy with a single value changed, so the exception can come only
    // from that value.
    nlohmann::json noTick = json;
    noTick["physicsTickTimeDelta"] = 0.0;
    EXPECT_THROW(WaiverAugmentConfigSo::FromJson(noTick), engine::JsonFieldError);
    nlohmann::json noRaise = json;
    noRaise["waiverCircleEffects"][0]["raiseCircleLength"] = 0.0;
    EXPECT_THROW(WaiverAugmentConfigSo::FromJson(noRaise), engine::JsonFieldError);
}

// Offers two ways to a control, both with a radius of 3 and cooldowns of 12, 10 and 8 s: Armed
// takes the one spawned on a hero, Bare makes one that the test fires itself. Both leave the
// matching effect controller in effects.
class WaiverRun : public powers_test::PowersRunWorld {
protected:
    WaiverAugmentControl& Armed(bool testMode) {
        HeroController& hero = HeroWith(AugmentType::Waiver);
        WaiverAugmentControl& control = Spawned<WaiverAugmentControl>(hero, AugmentType::Waiver);
        WaiverAugmentConfigSo::Settings settings;
        settings.waiverRadius = 3.0f;
        settings.testMode = testMode;
        auto config = std::make_shared<const WaiverAugmentConfigSo>(
            settings, std::vector<WaiverCircleEffect>{{0.0f, 1.0f, 1.0f}},
            std::vector<float>{12.0f, 10.0f, 8.0f});
        control.SetWaiverAugmentConfig(config);
        effects = control.GetGameObject().GetComponent<WaiverEffectController>();
        return control;
    }
    // A bare control of our own: the use loop of the hero would fire the spawned one by itself.
    WaiverAugmentControl& Bare(bool testMode) {
        // Builds the parts by hand: the effect controller and the control on one object, and the
        // animator on an inactive child. The control is returned uninitialised, and the cooldown
        // test relies on this for its first check.
        engine::GameObject& object = World().CreateGameObject("Waiver");
        WaiverEffectController& effect = object.AddComponent<WaiverEffectController>();
        engine::GameObject& circles = World().CreateGameObject("Circles", &object.GetTransform());
        circles.SetActive(false);
        effect.SetWaiverAnimator(circles.AddComponent<engine::Animator>());
        WaiverAugmentControl& control = object.AddComponent<WaiverAugmentControl>();
        WaiverAugmentConfigSo::Settings settings;
        settings.waiverRadius = 3.0f;
        settings.testMode = testMode;
        control.SetWaiverAugmentConfig(std::make_shared<const WaiverAugmentConfigSo>(
            settings, std::vector<WaiverCircleEffect>{{0.0f, 1.0f, 1.0f}},
            std::vector<float>{12.0f, 10.0f, 8.0f}));
        control.SetWaiverEffectController(effect);
        effects = &effect;
        return control;
    }

    WaiverEffectController* effects = nullptr;
};

// At level 2 the cooldown is 10 s. In the test mode it is 10 - 10 = 0, so the control is ready one
// frame of 0.02 s after its activation.
TEST_F(WaiverRun, ReadyAfterTheLevelsCooldownFromActivationAndFromTheEndOfEachUse) {
    struct Case {
        bool testMode;
        double readyAfter;
    };
    for (const Case c : {Case{false, 10.0}, Case{true, 0.02}}) {
        WaiverAugmentControl& control = Bare(c.testMode);
        // Activating before initialising must not make the control ready. The proper order
        // follows: initialise, set the level, then activate, which starts the cooldown.
        control.ActivateAugment();
        EXPECT_FALSE(control.IsAugmentReady()) << "not before it is initialised";
        control.InitializeAugment();
        control.UpdateAugment(2, false);
        control.ActivateAugment();
        EXPECT_FALSE(control.IsAugmentReady()) << "never in the frame it starts";
        // Skipped in the test mode, where 0.02 - 0.1 would be a negative time. Otherwise 9.9 s
        // pass with the control not ready, and the 0.12 s after that carry it to 10.02 s.
        if (c.readyAfter > 0.05) {
            Advance(c.readyAfter - 0.1);
            EXPECT_FALSE(control.IsAugmentReady());
        }
        Advance(0.12);
        ASSERT_TRUE(control.IsAugmentReady()) << "test mode " << c.testMode;

        int used = 0;
        // A finished use adds 1 and a refused one 100, so a single number tells how many of each
        // were reported.
        control.UseAugment([&used](bool done) { used += done ? 1 : 100; });
        EXPECT_FALSE(control.IsAugmentReady());
        EXPECT_TRUE(effects->IsRunning());
        // Ten steps of 0.1 s, each ending on a frame.
        Advance(1.3);
        EXPECT_EQ(used, 1) << "the use ends after its ten steps";
        EXPECT_FALSE(effects->IsRunning());
        // The next cooldown runs from the end of the use, which took about one of the 1.3 s just
        // advanced, so this wait is long enough in both cases.
        Advance(c.readyAfter + 0.04);
        EXPECT_TRUE(control.IsAugmentReady());

        control.DeactivateAugment();
        EXPECT_FALSE(control.IsAugmentReady());
        control.UseAugment([&used](bool done) { used += done ? 1 : 100; });
        // 101 is the finished use from before plus one refusal. The callback is called at once,
        // with no frame between, so a caller waiting for it isn't left hanging.
        EXPECT_EQ(used, 101) << "a use while deactivated reports false";
        // Removes this case's control and lets a frame pass before the next case builds its own.
        World().Destroy(control.GetGameObject());
        Advance(0.02);
    }
}

// The near enemy stands 1 from the hero and the far one 6, with a full radius of 3. The circle
// grows by a tenth of that per step, so its third step reaches 0.9 and its fourth 1.2, past the
// near enemy's position.
TEST_F(WaiverRun, TheHerosWaiverTurnsBackTheEnemiesItsCirclesReach) {
    WaiverAugmentControl& control = Armed(true);
    control.UpdateAugment(1, false);
    control.ActivateAugment();
    const engine::Vector2 hero = control.GetTransform().Position().XY();
    EnemyDamageable& near = SpawnEnemy(hero + engine::Vector2{1.0f, 0.0f}, 0);
    EnemyDamageable& far = SpawnEnemy(hero + engine::Vector2{6.0f, 0.0f}, 0);
    int reached = 0;
    // Six seconds at most. At level 1 the test mode leaves 12 - 10 = 2 s of cooldown, and the
    // circle takes about one more. The loop stops at the first frame that shows the effect, so it
    // is seen even if it would end later.
    for (int frame = 0; frame < 300 && reached == 0; ++frame) {
        Advance(0.02);
        reached = near.EffectsControl() != nullptr &&
                          near.EffectsControl()->ActiveEffect(EffectType::Waiver) != nullptr
                      ? 1
                      : 0;
    }
    EXPECT_EQ(reached, 1) << "the use loop fired it and a circle reached the enemy";
    ASSERT_NE(far.EffectsControl(), nullptr);
    EXPECT_FALSE(far.EffectsControl()->ActiveEffect(EffectType::Waiver) != nullptr);
}

} // namespace
