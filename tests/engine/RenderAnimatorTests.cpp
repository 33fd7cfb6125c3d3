#include "engine/core/World.h"
#include "engine/render/AnimationSystem.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Idle (looping) -> "attack" -> Attack (1 s, events "hit" at 0.25 and "done" at 0.9) -> back to
// Idle at its end. "Death" is reachable from any state.
std::shared_ptr<const AnimatorStateTable> MeleeTable() {
    auto table = std::make_shared<AnimatorStateTable>();
    table->AddState("Idle", 0.5f, true)
        .AddState("Attack", 1.0f)
        .AddState("Death", 0.4f)
        .AddEvent("Attack", 0.25f, "hit")
        .AddEvent("Attack", 0.9f, "done")
        .AddEvent("Idle", 0.0f, "idleStart")
        .OnTrigger("Idle", "attack", "Attack")
        .AtEnd("Attack")
        .OnTrigger("", "die", "Death");
    return table;
}

struct Fixture {
    World world;
    GameObject& go;
    Animator& animator;
    std::vector<std::string> events;
    Connection connection;

    explicit Fixture(std::shared_ptr<const AnimatorStateTable> table = MeleeTable())
        : go(world.CreateGameObject("figure")), animator(AddAnimator(world, go, std::move(table))) {
        connection = animator.Events().Connect([this](std::string_view e) { events.emplace_back(e); });
    }

    static Animator& AddAnimator(World& world, GameObject& go,
                                 std::shared_ptr<const AnimatorStateTable> table) {
        world.AddSystem<AnimationSystem>();
        return go.AddComponent<Animator>(std::move(table));
    }
};

} // namespace

TEST(RenderAnimatorHash, IsFnv1aAndUsableAtCompileTime) {
    static_assert(Animator::StringToHash("") == static_cast<int>(2166136261u));
    static_assert(Animator::StringToHash("a") == static_cast<int>(0xe40c292cu));
    EXPECT_NE(Animator::StringToHash("isWalking"), Animator::StringToHash("isDead"));
}

TEST(RenderAnimatorParameters, NameAndHashNameTheSameParameter) {
    World world;
    Animator& a = world.CreateGameObject("a").AddComponent<Animator>();
    const int walking = Animator::StringToHash("isWalking");
    const int direction = Animator::StringToHash("Direction");
    const int fade = Animator::StringToHash("Fade");

    a.SetBool("isWalking", true);
    a.SetInteger(direction, -3);
    a.SetFloat("Fade", 0.75f);
    EXPECT_TRUE(a.GetBool(walking));
    EXPECT_EQ(a.GetInteger("Direction"), -3);
    EXPECT_FLOAT_EQ(a.GetFloat(fade), 0.75f);

    a.SetBool(walking, false);
    EXPECT_FALSE(a.GetBool("isWalking"));

    a.SetTrigger("shoot");
    EXPECT_TRUE(a.IsTriggerSet(Animator::StringToHash("shoot")));
    a.ResetTrigger(Animator::StringToHash("shoot"));
    EXPECT_FALSE(a.IsTriggerSet("shoot"));
    EXPECT_EQ(a.TriggerCount("shoot"), 1);

    // Never set: zero and false.
    EXPECT_FALSE(a.GetBool("unknown"));
    EXPECT_EQ(a.GetInteger("unknown"), 0);
    EXPECT_FLOAT_EQ(a.GetFloat("unknown"), 0.0f);
}

TEST(RenderAnimatorParameters, RebindRestoresTableDefaultsAndDropsTheRest) {
    auto table = std::make_shared<AnimatorStateTable>();
    table->AddState("Idle", 1.0f).AddParameter("Running", AnimatorParameterType::Bool, 1.0f);
    World world;
    Animator& a = world.CreateGameObject("a").AddComponent<Animator>(table);
    EXPECT_TRUE(a.GetBool("Running"));
    a.SetBool("Running", false);
    a.SetInteger("Direction", 4);
    a.SetTrigger("Skip");
    a.Rebind();
    EXPECT_TRUE(a.GetBool("Running"));
    EXPECT_EQ(a.GetInteger("Direction"), 0);
    EXPECT_FALSE(a.IsTriggerSet("Skip"));
}

TEST(RenderAnimatorStates, TriggerIsConsumedByItsTransitionAndClipEndReturnsToDefault) {
    Fixture f;
    EXPECT_TRUE(f.animator.IsInState("Idle"));
    f.animator.SetTrigger("attack");
    f.animator.Update(0.0f);
    EXPECT_TRUE(f.animator.IsInState("Attack"));
    EXPECT_FALSE(f.animator.IsTriggerSet("attack"));

    // A trigger no transition of the current state uses stays set.
    f.animator.SetTrigger("attack");
    f.animator.Update(0.5f);
    EXPECT_TRUE(f.animator.IsInState("Attack"));
    EXPECT_TRUE(f.animator.IsTriggerSet("attack"));

    // At the clip's end: back to Idle, where the waiting trigger starts the next attack at once.
    f.animator.Update(0.6f);
    EXPECT_TRUE(f.animator.IsInState("Attack"));
    EXPECT_FALSE(f.animator.IsTriggerSet("attack"));
    EXPECT_NEAR(f.animator.StateTime(), 0.1, 1e-5);
}

TEST(RenderAnimatorStates, AnyStateTriggerInterruptsAndBoolTransitionsFollowTheFlag) {
    auto table = std::make_shared<AnimatorStateTable>();
    table->AddState("Idle", 1.0f, true)
        .AddState("Walk", 1.0f, true)
        .OnBool("Idle", "isWalking", true, "Walk")
        .OnBool("Walk", "isWalking", false, "Idle");
    Fixture f(table);
    f.animator.SetBool("isWalking", true);
    f.animator.Update(0.1f);
    EXPECT_TRUE(f.animator.IsInState("Walk"));
    f.animator.Update(0.3f);
    EXPECT_NEAR(f.animator.StateTime(), 0.4, 1e-5) << "a held bool does not restart the state";
    f.animator.SetBool("isWalking", false);
    f.animator.Update(0.1f);
    EXPECT_TRUE(f.animator.IsInState("Idle"));

    Fixture melee;
    melee.animator.SetTrigger("attack");
    melee.animator.Update(0.1f);
    melee.animator.SetTrigger("die");
    melee.animator.Update(0.5f);
    EXPECT_TRUE(melee.animator.IsInState("Death"));
    // The waiting trigger left Idle before its first frame was shown, and the attack was cut off
    // before its hit frame.
    EXPECT_TRUE(melee.events.empty());
}

TEST(RenderAnimatorEvents, FireAtTheirTimeInTheChosenClockAndSpeed) {
    struct Case {
        const char* name;
        float timeScale;
        float speed;
        AnimatorUpdateMode mode;
        std::optional<double> hitAt; // real seconds after the trigger; none: never within 3 s
    };
    const Case cases[] = {
        {"normal", 1.0f, 1.0f, AnimatorUpdateMode::Normal, 0.25},
        {"double speed", 1.0f, 2.0f, AnimatorUpdateMode::Normal, 0.125},
        {"half time scale", 0.5f, 1.0f, AnimatorUpdateMode::Normal, 0.5},
        {"paused game", 0.0f, 1.0f, AnimatorUpdateMode::Normal, std::nullopt},
        {"paused game, unscaled animator", 0.0f, 1.0f, AnimatorUpdateMode::UnscaledTime, 0.25},
        {"stopped animator", 1.0f, 0.0f, AnimatorUpdateMode::Normal, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.world.Time().SetTimeScale(c.timeScale);
        f.animator.SetSpeed(c.speed);
        f.animator.SetUpdateMode(c.mode);
        std::optional<double> hitAt;
        const double start = f.world.Time().UnscaledTime();
        const Connection hit =
            f.animator.OnEvent("hit", [&] { hitAt = f.world.Time().UnscaledTime() - start; });
        f.animator.SetTrigger("attack");
        f.world.StepSeconds(3.0, kFrame);
        if (c.hitAt) {
            ASSERT_TRUE(hitAt.has_value());
            // Seen in the frame that crosses the moment.
            EXPECT_GE(*hitAt, *c.hitAt - 1e-6);
            EXPECT_LT(*hitAt, *c.hitAt + kFrame);
        } else {
            EXPECT_FALSE(hitAt.has_value());
            EXPECT_TRUE(f.animator.IsTriggerSet("attack") || f.animator.IsInState("Attack"));
        }
    }
}

TEST(RenderAnimatorEvents, FireOncePerPassAndOncePerLoop) {
    auto table = std::make_shared<AnimatorStateTable>();
    table->AddState("Spin", 0.5f, true).AddEvent("Spin", 0.1f, "tick");
    Fixture f(table);
    for (int i = 0; i < 12; ++i) {
        f.animator.Update(0.1f); // 1.2 s: ticks at 0.1, 0.6 and 1.1
    }
    EXPECT_EQ(f.events.size(), 3u);
    f.events.clear();
    f.animator.Update(1.0f); // one big step still passes both moments
    EXPECT_EQ(f.events.size(), 2u);
}

TEST(RenderAnimatorEvents, PlayAtANormalizedTimeSkipsEarlierEvents) {
    Fixture f;
    f.animator.Play("Attack", 0, 0.5f);
    EXPECT_NEAR(f.animator.NormalizedTime(), 0.5f, 1e-6f);
    f.animator.Update(0.0f);
    f.animator.Update(0.3f);
    EXPECT_TRUE(f.events.empty());
    f.animator.Update(0.15f);
    EXPECT_EQ(f.events, (std::vector<std::string>{"done"}));
}

TEST(RenderAnimatorEvents, PlayWithoutTimeKeepsTheCurrentStateAndWithTimeRestartsIt) {
    Fixture f;
    f.animator.Play("Attack");
    f.animator.Update(0.5f);
    f.animator.Play("Attack");
    EXPECT_NEAR(f.animator.StateTime(), 0.5, 1e-6);
    f.animator.Play("Attack", -1, 0.0f);
    EXPECT_NEAR(f.animator.StateTime(), 0.0, 1e-6);
    f.events.clear();
    f.animator.Update(0.3f);
    EXPECT_EQ(f.events, (std::vector<std::string>{"hit"}));
}

TEST(RenderAnimatorEvents, RebindThenZeroUpdateFiresTheFirstFrameOnce) {
    Fixture f;
    f.animator.Update(0.0f);
    f.animator.Update(0.0f);
    EXPECT_EQ(f.events, (std::vector<std::string>{"idleStart"}));
    f.animator.Play("Attack");
    f.animator.Update(0.3f);
    f.animator.Rebind();
    EXPECT_TRUE(f.animator.IsInState("Idle"));
    f.events.clear();
    f.animator.Update(0.0f);
    EXPECT_EQ(f.events, (std::vector<std::string>{"idleStart"}));
}

TEST(RenderAnimatorEvents, ListenerThatPlaysAnotherStateEndsTheOldStatesEvents) {
    Fixture f;
    const Connection c = f.animator.OnEvent("hit", [&] { f.animator.Play("Death"); });
    f.animator.Play("Attack");
    f.animator.Update(2.0f);
    EXPECT_EQ(f.events, (std::vector<std::string>{"hit"}));
    EXPECT_TRUE(f.animator.IsInState("Death"));
    EXPECT_NEAR(f.animator.StateTime(), 0.0, 1e-6);
}

TEST(RenderAnimatorLifecycle, DisablingResetsUnlessTheStateIsKept) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "reset");
        Fixture f;
        f.animator.SetKeepStateOnDisable(keep);
        f.animator.SetBool("isDead", true);
        f.animator.Play("Attack");
        f.go.SetActive(false);
        f.go.SetActive(true);
        EXPECT_EQ(f.animator.IsInState("Attack"), keep);
        EXPECT_EQ(f.animator.GetBool("isDead"), keep);
    }
}

TEST(RenderAnimatorLifecycle, OnlyActiveAnimatorsAdvanceAndSurviveBeingDestroyedByAnEvent) {
    Fixture f;
    GameObject& other = f.world.CreateGameObject("other");
    Animator& second = other.AddComponent<Animator>(MeleeTable());
    int secondHits = 0;
    const Connection c2 = second.OnEvent("hit", [&] { ++secondHits; });
    // The first animator's hit hides the second one and destroys its own object.
    const Connection c1 = f.animator.OnEvent("hit", [&] {
        other.SetActive(false);
        f.world.Destroy(f.go);
    });
    f.animator.Play("Attack", -1, 0.2f);
    second.Play("Attack");
    f.world.StepSeconds(1.0, kFrame);
    EXPECT_EQ(f.world.Find("figure"), nullptr);
    EXPECT_EQ(secondHits, 0) << "hidden before its hit came due";
    EXPECT_EQ(f.world.System<AnimationSystem>().Count(), 0u);
}

TEST(RenderAnimatorWithoutTable, RecordsThePlayedState) {
    World world;
    Animator& a = world.CreateGameObject("a").AddComponent<Animator>();
    EXPECT_EQ(a.CurrentStateHash(), 0);
    std::vector<int> entered;
    const Connection c = a.StateEntered().Connect([&](int hash) { entered.push_back(hash); });
    a.Play("Idle", -1, 0.3f);
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.3f);
    a.Play("Idle");
    a.Play(Animator::StringToHash("Flight"));
    EXPECT_EQ(a.CurrentStateHash(), Animator::StringToHash("Flight"));
    EXPECT_EQ(entered, (std::vector<int>{Animator::StringToHash("Idle"), Animator::StringToHash("Flight")}));
}

TEST(RenderAnimatorStateTable, RejectsNamesThatDoNotExist) {
    AnimatorStateTable table;
    table.AddState("Idle", 1.0f);
    EXPECT_THROW(table.AddEvent("Walk", 0.1f, "step"), std::invalid_argument);
    EXPECT_THROW(table.OnTrigger("Idle", "go", "Walk"), std::invalid_argument);
    EXPECT_THROW(table.AddState("Idle", 2.0f), std::invalid_argument);
}

TEST(RenderAnimatorLifecycle, AnimatorsComingAndGoingBetweenFramesEachAdvanceOnceAFrameWhileShown) {
    World world;
    world.AddSystem<AnimationSystem>();
    std::vector<Animator*> animators;
    for (int i = 0; i < 40; ++i) {
        Animator& a = world.CreateGameObject("a" + std::to_string(i)).AddComponent<Animator>();
        a.SetKeepStateOnDisable(true);
        animators.push_back(&a);
    }
    world.Step(kFrame);
    // The last 30 hide, 20 of them come back, and one of those comes and goes ten times more.
    for (int i = 10; i < 40; ++i) {
        animators[static_cast<std::size_t>(i)]->GetGameObject().SetActive(false);
    }
    for (int i = 10; i < 30; ++i) {
        animators[static_cast<std::size_t>(i)]->GetGameObject().SetActive(true);
    }
    for (int i = 0; i < 10; ++i) {
        animators[12]->GetGameObject().SetActive(false);
        animators[12]->GetGameObject().SetActive(true);
    }
    EXPECT_EQ(world.System<AnimationSystem>().Count(), 30u);
    world.Step(kFrame);
    for (int i = 0; i < 40; ++i) {
        const double frames = i < 30 ? 2.0 : 1.0;
        EXPECT_NEAR(animators[static_cast<std::size_t>(i)]->StateTime(), frames * kFrame, 1e-6) << i;
    }
    for (int i = 0; i < 30; ++i) {
        world.Destroy(animators[static_cast<std::size_t>(i)]->GetGameObject());
    }
    world.Step(kFrame);
    EXPECT_EQ(world.System<AnimationSystem>().Count(), 0u);
}
