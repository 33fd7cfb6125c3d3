/*
 * Runs an object pool whose four actions each write a line to a journal, so a test can compare the
 * exact order of create, get, release and destroy as text. Objects are made in a World under
 * numbered names, which tells a reused object from a new one. The destroy action hands the object
 * back to that same world.
 */
#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class Pooled : public Component {};

// A pool of objects named "item<n>" that journals its four actions.
struct JournaledPool {
    // Declared before the pool, so the world, journal and counter outlive it: members are
    // destroyed in reverse order, and the pool's actions reach all three through this.
    World world;
    std::vector<std::string> journal;
    int made = 0;
    ObjectPool<Pooled> pool;

    explicit JournaledPool(std::size_t maxSize = ObjectPool<Pooled>::kDefaultMaxSize)
        : pool({
                   [this] {
                       GameObject& go = world.CreateGameObject("item" + std::to_string(++made));
                       journal.push_back("create " + go.Name());
                       return &go.AddComponent<Pooled>();
                   },
                   [this](Pooled& p) { journal.push_back("get " + p.GetGameObject().Name()); },
                   [this](Pooled& p) { journal.push_back("release " + p.GetGameObject().Name()); },
                   [this](Pooled& p) {
                       journal.push_back("destroy " + p.GetGameObject().Name());
                       world.Destroy(p.GetGameObject());
                   },
               },
               true, ObjectPool<Pooled>::kDefaultCapacity, maxSize) {}
};

TEST(ObjectPoolTest, ReusesTheLastReleasedObjectFirst) {
    JournaledPool p;
    Pooled* const a = p.pool.Get();
    Pooled* const b = p.pool.Get();
    p.pool.Release(*a);
    p.pool.Release(*b);
    // Idle objects come back in stack order: a went in first and b second, so b comes out first.
    EXPECT_EQ(p.pool.Get(), b);
    EXPECT_EQ(p.pool.Get(), a);
    EXPECT_EQ(p.journal,
              (std::vector<std::string>{"create item1", "get item1", "create item2", "get item2",
                                        "release item1", "release item2", "get item2", "get item1"}));
    EXPECT_EQ(p.pool.CountAll(), 2u);
}

TEST(ObjectPoolTest, ASecondReleaseOfAnIdleObjectIsRefusedAndLogged) {
    JournaledPool p;
    Pooled* const a = p.pool.Get();
    ASSERT_TRUE(p.pool.Release(*a));
    LogCapture log(LogCapture::Echo::Off);
    EXPECT_FALSE(p.pool.Release(*a));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "already been released"));
    EXPECT_EQ(p.pool.CountInactive(), 1u);
    EXPECT_EQ(p.pool.Get(), a);
    // The first Get took a, so this one has to create. Had the refused release stored a twice,
    // both calls would return it.
    EXPECT_NE(p.pool.Get(), a);
}

TEST(ObjectPoolTest, ClearLetsGoOfIdleObjectsOnlyAndLaterOnesComeBack) {
    JournaledPool p;
    Pooled* const out = p.pool.Get();
    Pooled* const idle = p.pool.Get();
    p.pool.Release(*idle);
    p.journal.clear();
    p.pool.Clear();
    EXPECT_EQ(p.journal, (std::vector<std::string>{"destroy item2"}));
    EXPECT_EQ(p.pool.CountInactive(), 0u);
    // Clear did not touch the object that was in use, so the pool still accepts it and hands it
    // out next.
    EXPECT_TRUE(p.pool.Release(*out));
    EXPECT_EQ(p.pool.Get(), out);
}

TEST(ObjectPoolTest, AReturnBeyondTheMaximumIsLetGo) {
    // With room for one idle object, a fills the place and b is destroyed right after its release,
    // which takes CountAll from 2 to 1.
    JournaledPool p(1);
    Pooled* const a = p.pool.Get();
    Pooled* const b = p.pool.Get();
    p.pool.Release(*a);
    p.journal.clear();
    p.pool.Release(*b);
    EXPECT_EQ(p.journal, (std::vector<std::string>{"release item2", "destroy item2"}));
    EXPECT_EQ(p.pool.CountInactive(), 1u);
    EXPECT_EQ(p.pool.CountAll(), 1u);
}

TEST(ObjectPoolTest, AnIdleObjectDestroyedByTheWorldIsSkipped) {
    JournaledPool p;
    Pooled* const a = p.pool.Get();
    p.pool.Release(*a);
    p.world.Destroy(a->GetGameObject());
    p.world.Step(1.0 / 60.0);
    EXPECT_EQ(p.pool.CountInactive(), 0u);
    Pooled* const fresh = p.pool.Get();
    ASSERT_NE(fresh, nullptr);
    // The second name shows that the create action ran again instead of the destroyed item1 being
    // handed out.
    EXPECT_EQ(fresh->GetGameObject().Name(), "item2");
}

} // namespace
