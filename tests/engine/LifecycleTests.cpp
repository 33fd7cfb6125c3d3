#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Records every hook it receives into a shared journal, tagged with its own name.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal_.push_back(name_ + "." + hook); }
    std::vector<std::string>& journal_;
    std::string name_;
};

using Journal = std::vector<std::string>;

} // namespace

TEST(Lifecycle, FirstFrameRunsAwakeEnableStartUpdateInOrder) {
    Journal j; // outlives the world, whose teardown still reports
    World world;
    GameObject& go = world.CreateGameObject("a");
    go.AddComponent<Recorder>(j, "a");
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
    j.clear();
    world.Step(0.02); // exactly one physics step
    EXPECT_EQ(j, (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectDefersAwakeUntilActivated) {
    Journal j; // outlives the world, whose teardown still reports
    World world;
    GameObject& go = world.CreateGameObject("a");
    go.SetActive(false);
    go.AddComponent<Recorder>(j, "a");
    world.StepFrames(2);
    EXPECT_TRUE(j.empty());
    go.SetActive(true);
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentAwakesButDoesNotEnableOrStart) {
    Journal j; // outlives the world, whose teardown still reports
    World world;
    GameObject& go = world.CreateGameObject("a");
    go.SetActive(false);
    auto& r = go.AddComponent<Recorder>(j, "a");
    r.SetEnabled(false);
    go.SetActive(true);
    world.StepFrames(1, 0.001);
    EXPECT_EQ(j, (Journal{"a.Awake"}));
    j.clear();
    r.SetEnabled(true);
    world.StepFrames(1, 0.001);
    EXPECT_EQ(j, (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, DeactivatingParentDisablesWholeSubtreeAndReactivatingEnablesAgain) {
    Journal j; // outlives the world, whose teardown still reports
    World world;
    GameObject& parent = world.CreateGameObject("p");
    GameObject& child = world.CreateGameObject("c", &parent.GetTransform());
    parent.AddComponent<Recorder>(j, "p");
    child.AddComponent<Recorder>(j, "c");
    j.clear();
    parent.SetActive(false);
    EXPECT_EQ(j, (Journal{"p.OnDisable", "c.OnDisable"}));
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    j.clear();
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"p.OnEnable", "c.OnEnable"}));
}

TEST(Lifecycle, DestroyIsDeferredToEndOfFrameAndReferenceReadsAbsentAfter) {
    Journal j; // outlives the world, whose teardown still reports
    World world;
    GameObject& parent = world.CreateGameObject("p");
    GameObject& child = world.CreateGameObject("c", &parent.GetTransform());
    Recorder& pr = parent.AddComponent<Recorder>(j, "p");
    child.AddComponent<Recorder>(j, "c");
    Ref<GameObject> parentRef = parent;
    Ref<GameObject> childRef = child;
    Ref<Recorder> compRef = pr;
    world.Step(0.001);
    j.clear();

    world.Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(j.empty());
    world.Step(0.001);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(world.ObjectCount(), 0u);
    // The doomed objects still updated in their last frame, then went down in order.
    EXPECT_EQ(j, (Journal{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                          "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

// References watch a table of the world's that reuses the places of destroyed objects: a place
// taken by a newcomer must not bring an old reference back, and references kept after the world
// itself is gone must read as lost (and copy and drop safely) rather than read freed memory.
TEST(Lifecycle, ReferencesStayLostWhenTheirPlaceIsReusedAndAfterTheWorldIsGone) {
    Ref<GameObject> keptObject;
    Ref<Recorder> keptComponent;
    {
        Journal j;
        World world;
        GameObject& first = world.CreateGameObject("first");
        const Ref<GameObject> firstRef = first;
        const Ref<Recorder> firstPart = first.AddComponent<Recorder>(j, "first");
        world.Destroy(first);
        world.Step(0.001);
        GameObject& second = world.CreateGameObject("second");
        const Ref<Recorder> secondPart = second.AddComponent<Recorder>(j, "second");
        EXPECT_FALSE(firstRef);
        EXPECT_FALSE(firstPart);
        ASSERT_TRUE(secondPart);
        EXPECT_EQ(Ref<GameObject>(second)->Name(), "second");

        keptObject = second;
        keptComponent = secondPart;
        ASSERT_TRUE(keptObject);
    }
    EXPECT_FALSE(keptObject);
    EXPECT_FALSE(keptComponent);
    const Ref<GameObject> copy = keptObject;
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_TRUE(copy.WasAssigned());
}

// An object outside any world (an input asset) is watched all the same.
TEST(Lifecycle, AReferenceToAnObjectOutsideAWorldReadsLostOnceItIsDeleted) {
    auto loose = std::make_unique<Object>();
    const Ref<Object> ref = *loose;
    const Ref<Object> copy = ref;
    EXPECT_EQ(copy.Get(), loose.get());
    loose.reset();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(copy);
}

TEST(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    Journal j; // outlives the world, whose teardown still reports
    World world;
    GameObject& go = world.CreateGameObject("a");
    Recorder& r = go.AddComponent<Recorder>(j, "a");
    Ref<Recorder> ref = r;
    world.Destroy(r);
    world.Step(0.001);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

#ifndef NDEBUG
// Read through, a lost reference stops a debug build where it is read, not later where the null
// it would give is used.
TEST(LifecycleDeathTest, ReadingThroughALostReferenceStopsADebugBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    World world;
    GameObject& go = world.CreateGameObject("a");
    const Ref<GameObject> ref = go;
    EXPECT_EQ((*ref).Name(), "a");
    world.Destroy(go);
    world.Step(0.001);
    EXPECT_DEATH((void)(*ref).Name(), "lost or empty");
    EXPECT_DEATH((void)(*Ref<GameObject>{}).Name(), "lost or empty");
}
#endif

TEST(Lifecycle, PrefabComponentsAllExistBeforeFirstAwake) {
    struct Needy : Component {
        bool sawPartner = false;
        void Awake() override { sawPartner = GetComponent<Recorder>() != nullptr; }
    };
    Journal j;
    World world;
    const Prefab prefab("thing", [&j](GameObject& root) {
        root.AddComponent<Needy>();
        root.AddComponent<Recorder>(j, "r");
        EXPECT_TRUE(j.empty()); // nothing awakes while the template is being filled
    });
    GameObject& go = world.Instantiate(prefab, Vector3{3, 4, 0}, Quaternion::Identity());
    EXPECT_TRUE(go.GetComponent<Needy>()->sawPartner);
    EXPECT_EQ(go.GetTransform().Position(), (Vector3{3, 4, 0}));
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable"}));
}

TEST(Lifecycle, FixedStepsAccumulateFromGameTimeAndStopAtScaleZero) {
    World world;
    struct Counter : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto& c = world.CreateGameObject("a").AddComponent<Counter>();
    world.StepFrames(10, 0.01); // 0.1 s -> five 0.02 s steps
    EXPECT_EQ(c.fixed, 5);
    world.Time().SetTimeScale(0.0f);
    world.StepFrames(10, 0.01);
    EXPECT_EQ(c.fixed, 5);
    EXPECT_NEAR(world.Time().UnscaledTime(), 0.2, 1e-6);
    EXPECT_NEAR(world.Time().Time(), 0.1, 1e-6);
    EXPECT_EQ(world.Time().FrameCount(), 20u);
}

TEST(Lifecycle, FindsComponentsInChildrenAndParentsRespectingInactive) {
    Journal j; // outlives the world, whose teardown still reports
    World world;
    GameObject& root = world.CreateGameObject("root");
    GameObject& mid = world.CreateGameObject("mid", &root.GetTransform());
    GameObject& leaf = world.CreateGameObject("leaf", &mid.GetTransform());
    Recorder& leafRec = leaf.AddComponent<Recorder>(j, "leaf");
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &leafRec);
    EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), &leafRec);
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &leafRec);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 1u);
    EXPECT_EQ(root.GetTransform().Find("mid/leaf"), &leaf.GetTransform());
}

TEST(Lifecycle, TagsAndScenesFindAndActiveSceneChangedFires) {
    World world;
    world.Scenes().RegisterScene("Menu", [](World& w) { w.CreateGameObject("menuRoot").SetTag("MenuTag"); });
    world.Scenes().RegisterScene("Game", [](World& w) { w.CreateGameObject("hero").SetTag("Player"); });
    auto menuOp = world.Scenes().LoadSceneAdditiveAsync("Menu");
    auto gameOp = world.Scenes().LoadSceneAdditiveAsync("Game");
    EXPECT_FALSE(menuOp->IsDone());
    world.Step(0.01);
    ASSERT_TRUE(menuOp->IsDone() && gameOp->IsDone());
    std::vector<std::pair<std::string, std::string>> changes;
    auto conn = world.Scenes().activeSceneChanged.Connect(
        [&](SceneInfo prev, SceneInfo next) { changes.emplace_back(prev.name, next.name); });
    EXPECT_TRUE(world.Scenes().SetActiveScene(menuOp->Scene()));
    EXPECT_TRUE(world.Scenes().SetActiveScene(gameOp->Scene()));
    EXPECT_EQ(changes,
              (std::vector<std::pair<std::string, std::string>>{{"Untitled", "Menu"}, {"Menu", "Game"}}));
    GameObject* hero = world.FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Scene(), gameOp->Scene());
    EXPECT_EQ(world.CreateGameObject("later").Scene(), gameOp->Scene());

    GameObject& keeper = world.CreateGameObject("keeper");
    world.DontDestroyOnLoad(keeper);
    world.Scenes().UnloadScene(gameOp->Scene());
    world.Step(0.01);
    EXPECT_EQ(world.FindWithTag("Player"), nullptr);
    EXPECT_NE(world.Find("keeper"), nullptr);
}

namespace {
class Idle : public Component {};
class LateOnly : public Component {
public:
    int lates = 0;

private:
    void LateUpdate() override { ++lates; }
};
// Inherits an override from its base and adds one of its own.
class LateAndFixed : public LateOnly {
public:
    int fixeds = 0;

protected:
    void FixedUpdate() override { ++fixeds; }
};
} // namespace

TEST(Lifecycle, AComponentStaysOnlyOnTheListsOfTheHooksItOverrides) {
    World world;
    GameObject& go = world.CreateGameObject("crowd");
    for (int i = 0; i < 50; ++i) {
        go.AddComponent<Idle>();
    }
    LateOnly& late = go.AddComponent<LateOnly>();
    LateAndFixed& both = go.AddComponent<LateAndFixed>();
    EXPECT_EQ(world.HookListenerCount(ComponentHook::Update), 52u); // not yet known
    world.Step(0.02);
    EXPECT_EQ(world.HookListenerCount(ComponentHook::Update), 0u);
    EXPECT_EQ(world.HookListenerCount(ComponentHook::FixedUpdate), 1u);
    EXPECT_EQ(world.HookListenerCount(ComponentHook::LateUpdate), 2u);
    EXPECT_EQ(late.lates, 1);
    EXPECT_EQ(both.lates, 1);
    EXPECT_EQ(both.fixeds, 1);

    // What is learnt stays learnt across a disable and an enable; an override is never dropped.
    both.SetEnabled(false);
    both.SetEnabled(true);
    world.Step(0.02);
    EXPECT_EQ(world.HookListenerCount(ComponentHook::Update), 0u);
    EXPECT_EQ(world.HookListenerCount(ComponentHook::FixedUpdate), 1u);
    EXPECT_EQ(both.fixeds, 2);
    EXPECT_EQ(both.lates, 2);
    world.Destroy(go);
    world.Step(0.02);
    EXPECT_EQ(world.HookListenerCount(ComponentHook::LateUpdate), 0u);
}

namespace {
// Hears the application events through overrides kept private, one of them in a base.
class PauseHearer : public Component {
public:
    std::vector<std::string> heard;

private:
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
};
class PauseAndQuitHearer : public PauseHearer {
private:
    void OnApplicationQuit() override { heard.push_back("quit"); }
};
} // namespace

TEST(Lifecycle, OnlyComponentsThatOverrideAnApplicationHookAreEverOnItsList) {
    World world;
    GameObject& go = world.CreateGameObject("crowd");
    for (int i = 0; i < 20; ++i) {
        go.AddComponent<Idle>();
    }
    go.AddComponent<LateOnly>();
    PauseHearer& pause = go.AddComponent<PauseHearer>();
    PauseAndQuitHearer& both = go.AddComponent<PauseAndQuitHearer>();
    // Known from the classes alone, before either event was ever sent.
    EXPECT_EQ(world.HookListenerCount(ComponentHook::ApplicationPause), 2u);
    EXPECT_EQ(world.HookListenerCount(ComponentHook::ApplicationQuit), 1u);

    world.Step(0.02); // the events reach started components
    world.SendApplicationPause(true);
    world.SendApplicationPause(false);
    world.SendApplicationQuit();
    EXPECT_EQ(pause.heard, (std::vector<std::string>{"paused", "resumed"}));
    EXPECT_EQ(both.heard, (std::vector<std::string>{"paused", "resumed", "quit"}));
}
