#include "core/utilities/CustomUtilities.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vexium;

namespace {

TEST(CustomUtilities, Vector2CrossProduct) {
    EXPECT_FLOAT_EQ(CustomUtilities::Vector2CrossProduct({1.0f, 0.0f}, {0.0f, 1.0f}), 1.0f);
    EXPECT_FLOAT_EQ(CustomUtilities::Vector2CrossProduct({0.0f, 1.0f}, {1.0f, 0.0f}), -1.0f);
    EXPECT_FLOAT_EQ(CustomUtilities::Vector2CrossProduct({2.0f, 3.0f}, {4.0f, 5.0f}),
                    2.0f * 5.0f - 3.0f * 4.0f);
    EXPECT_FLOAT_EQ(CustomUtilities::Vector2CrossProduct({2.0f, 3.0f}, {4.0f, 6.0f}), 0.0f);
}

TEST(CustomUtilities, ClampLowerValueLimit) {
    struct IntCase {
        int value, lowerLimit, result;
    };
    for (const IntCase& c :
         std::vector<IntCase>{{5, 5, 5}, {6, 5, 6}, {4, 5, 5}, {-3, -7, -3}, {-9, -7, -7}}) {
        EXPECT_EQ(CustomUtilities::ClampLowerValueLimit(c.value, c.lowerLimit), c.result)
            << c.value << " " << c.lowerLimit;
    }
    struct FloatCase {
        float value, lowerLimit, result;
    };
    for (const FloatCase& c :
         std::vector<FloatCase>{{0.5f, 0.5f, 0.5f}, {0.25f, 0.5f, 0.5f}, {2.0f, 0.5f, 2.0f}}) {
        EXPECT_FLOAT_EQ(CustomUtilities::ClampLowerValueLimit(c.value, c.lowerLimit), c.result);
    }
    EXPECT_TRUE(
        std::isnan(CustomUtilities::ClampLowerValueLimit(std::numeric_limits<float>::quiet_NaN(), 1.0f)));
}

TEST(CustomUtilities, ToMillisecondsTruncatesTowardZero) {
    struct Case {
        float seconds;
        int milliseconds;
    };
    for (const Case& c : std::vector<Case>{
             {0.0f, 0}, {0.0019f, 1}, {-0.0019f, -1}, {1.5f, 1500}, {0.0009f, 0}, {2.9999f, 2999}}) {
        EXPECT_EQ(CustomUtilities::ToMilliseconds(c.seconds), c.milliseconds) << c.seconds;
    }
}

TEST(CustomUtilities, RandomizeVector2DrawsXThenYInsideTheBounds) {
    engine::Random random(7u);
    engine::Random reference(7u);
    for (int i = 0; i < 100; ++i) {
        const engine::Vector2 v = CustomUtilities::RandomizeVector2({-1.0f, 10.0f}, {1.0f, 20.0f}, random);
        const float x = reference.Range(-1.0f, 1.0f);
        const float y = reference.Range(10.0f, 20.0f);
        ASSERT_FLOAT_EQ(v.x, x);
        ASSERT_FLOAT_EQ(v.y, y);
    }
}

TEST(CustomUtilities, RandomizeVector2InRadiusDrawsAngleThenDistance) {
    engine::Random random(11u);
    engine::Random reference(11u);
    const engine::Vector2 centre{3.0f, -2.0f};
    for (int i = 0; i < 100; ++i) {
        const engine::Vector2 v = CustomUtilities::RandomizeVector2InRadius(centre, 4.0f, random);
        const float angle = reference.Range(0.0f, 359.9f) * 3.14159265f / 180.0f;
        const float distance = reference.Range(0.0f, 4.0f);
        ASSERT_NEAR(v.x, centre.x + std::cos(angle) * distance, 1e-4f);
        ASSERT_NEAR(v.y, centre.y + std::sin(angle) * distance, 1e-4f);
        ASSERT_LE(engine::Vector2::Distance(v, centre), 4.0f + 1e-4f);
    }
}

TEST(CustomUtilities, SetTransparencyKeepsTheColourAndClampsTheAlpha) {
    engine::World world;
    auto& graphic = world.CreateGameObject("image").AddComponent<engine::Graphic>();
    graphic.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    struct Case {
        float percentage, alpha;
    };
    for (const Case& c :
         std::vector<Case>{{0.5f, 0.5f}, {1.5f, 1.0f}, {-0.5f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}}) {
        CustomUtilities::SetTransparency(graphic, c.percentage);
        const engine::Color colour = graphic.GetColor();
        EXPECT_FLOAT_EQ(colour.a, c.alpha) << c.percentage;
        EXPECT_FLOAT_EQ(colour.r, 0.2f);
        EXPECT_FLOAT_EQ(colour.g, 0.4f);
        EXPECT_FLOAT_EQ(colour.b, 0.6f);
    }
}

TEST(CustomUtilities, ConvertLocalToWorldPosUsesTheParentsTransformation) {
    engine::World world;
    engine::GameObject& parent = world.CreateGameObject("parent");
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    parent.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    engine::GameObject& child = world.CreateGameObject("child", &parent.GetTransform());
    child.GetTransform().SetLocalPosition({5.0f, 5.0f, 0.0f}); // where the child stands makes no difference
    engine::GameObject& loose = world.CreateGameObject("loose");
    loose.GetTransform().SetPosition({100.0f, 100.0f, 0.0f});

    const engine::Vector3 local{1.0f, 0.0f, 0.0f};
    const engine::Vector3 placed = CustomUtilities::ConvertLocalToWorldPos(&child.GetTransform(), local);
    EXPECT_NEAR(placed.x, 10.0f, 1e-4f);
    EXPECT_NEAR(placed.y, 2.0f, 1e-4f);

    EXPECT_EQ(CustomUtilities::ConvertLocalToWorldPos(&loose.GetTransform(), local), local);
    EXPECT_EQ(CustomUtilities::ConvertLocalToWorldPos(nullptr, local), local);
}

TEST(CustomUtilities, AddOrApplyElementAddsOrOverwrites) {
    std::map<std::string, int> dict = {{"coins", 1}};
    CustomUtilities::AddOrApplyElement(dict, std::string("coins"), 5);
    CustomUtilities::AddOrApplyElement(dict, std::string("gems"), 2);
    EXPECT_EQ(dict, (std::map<std::string, int>{{"coins", 5}, {"gems", 2}}));
}

TEST(CustomUtilities, AddRangeAppendsInOrderAndIgnoresAMissingSide) {
    std::vector<int> collection = {1};
    const std::list<int> items = {4, 2, 3};
    CustomUtilities::AddRange(&collection, &items);
    EXPECT_EQ(collection, (std::vector<int>{1, 4, 2, 3}));

    CustomUtilities::AddRange(&collection, static_cast<const std::list<int>*>(nullptr));
    CustomUtilities::AddRange(static_cast<std::vector<int>*>(nullptr), &items);
    EXPECT_EQ(collection, (std::vector<int>{1, 4, 2, 3}));

    std::set<int> unique = {2};
    CustomUtilities::AddRange(&unique, &items);
    EXPECT_EQ(unique, (std::set<int>{2, 3, 4}));
}

TEST(CustomUtilities, In) {
    EXPECT_TRUE(CustomUtilities::In(3, {1, 2, 3}));
    EXPECT_FALSE(CustomUtilities::In(4, {1, 2, 3}));
    EXPECT_FALSE(CustomUtilities::In(1, {}));
    EXPECT_TRUE(CustomUtilities::In(std::string("b"), {std::string("a"), std::string("b")}));
}

TEST(CustomUtilities, SwapExchangesTwoItemsAndRejectsIndicesOutsideTheList) {
    std::vector<int> list = {1, 2, 3};
    CustomUtilities::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    CustomUtilities::Swap(list, 1, 1);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    EXPECT_THROW(CustomUtilities::Swap(list, 0, 3), std::out_of_range);
    EXPECT_THROW(CustomUtilities::Swap(list, -1, 0), std::out_of_range);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
}

TEST(CustomUtilities, ShuffleMakesEveryOrderEquallyLikely) {
    engine::Random random(99u);
    std::map<std::vector<int>, int> counts;
    constexpr int kShuffles = 24000;
    for (int i = 0; i < kShuffles; ++i) {
        std::vector<int> list = {0, 1, 2};
        CustomUtilities::Shuffle(list, random);
        ++counts[list];
    }
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        EXPECT_NEAR(count, kShuffles / 6, 250) << order[0] << order[1] << order[2];
    }
}

TEST(CustomUtilities, TryCast) {
    engine::World world;
    engine::GameObject& go = world.CreateGameObject("image");
    engine::Component* component = &go.AddComponent<engine::Graphic>();

    engine::Graphic* graphic = nullptr;
    EXPECT_TRUE(CustomUtilities::TryCast(component, graphic));
    EXPECT_EQ(graphic, component);

    engine::Object* object = &go;
    engine::Component* asComponent = component;
    EXPECT_FALSE(CustomUtilities::TryCast(object, asComponent));
    EXPECT_EQ(asComponent, nullptr);

    engine::Object* none = nullptr;
    engine::GameObject* asObject = &go;
    EXPECT_FALSE(CustomUtilities::TryCast(none, asObject));
    EXPECT_EQ(asObject, nullptr);
}

// Runs a routine that counts frames until stopped.
class Ticker : public engine::Component {
public:
    engine::RoutineHandle Begin() { return StartRoutine(Count()); }
    int ticks = 0;

private:
    engine::Routine Count() {
        while (true) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
};

class RoutineFieldTest : public ::testing::Test {
protected:
    engine::World world_;
    Ticker& ticker_ = world_.CreateGameObject("ticker").AddComponent<Ticker>();
};

TEST_F(RoutineFieldTest, DeactivateRoutineOnAnEmptyFieldReportsFalse) {
    engine::RoutineHandle field;
    EXPECT_FALSE(CustomUtilities::DeactivateRoutine(&ticker_, field));
    EXPECT_FALSE(field.IsValid());
}

TEST_F(RoutineFieldTest, DeactivateRoutineStopsTheRoutineAndEmptiesTheField) {
    engine::RoutineHandle field = ticker_.Begin();
    const engine::RoutineHandle started = field;
    world_.StepFrames(2);
    const int ticksBefore = ticker_.ticks;

    EXPECT_TRUE(CustomUtilities::DeactivateRoutine(&ticker_, field));
    EXPECT_FALSE(field.IsValid());
    EXPECT_FALSE(ticker_.IsRoutineRunning(started));
    world_.StepFrames(3);
    EXPECT_EQ(ticker_.ticks, ticksBefore);

    EXPECT_FALSE(CustomUtilities::DeactivateRoutine(&ticker_, field));
}

TEST_F(RoutineFieldTest, DeactivateRoutineOnAGoneComponentKeepsTheField) {
    engine::RoutineHandle field = ticker_.Begin();
    const engine::RoutineHandle started = field;
    const engine::Ref<engine::Component> gone(ticker_);
    world_.Destroy(ticker_.GetGameObject());
    world_.Step(0.016);

    EXPECT_FALSE(CustomUtilities::DeactivateRoutine(gone, field));
    EXPECT_EQ(field, started);
    EXPECT_FALSE(CustomUtilities::DeactivateRoutine(nullptr, field));
    EXPECT_EQ(field, started);
}

class LinkedCancellationTest : public ::testing::Test {
protected:
    engine::World world_;
    engine::Component& owner_ = world_.CreateGameObject("owner").AddComponent<Ticker>();
    std::optional<engine::CancellationTokenSource> field_;
};

TEST_F(LinkedCancellationTest, NextCallCancelsTheChainOfTheLastOne) {
    engine::CancellationTokenSource first = CustomUtilities::ConstructLinkedCancellation(owner_, field_);
    const engine::CancellationToken firstToken = first.Token();
    ASSERT_TRUE(field_.has_value());
    const engine::CancellationToken firstRuntime = field_->Token();
    EXPECT_FALSE(firstToken.IsCancellationRequested());

    engine::CancellationTokenSource second = CustomUtilities::ConstructLinkedCancellation(owner_, field_);

    EXPECT_TRUE(firstToken.IsCancellationRequested());
    EXPECT_TRUE(firstRuntime.IsCancellationRequested());
    EXPECT_FALSE(second.IsCancellationRequested());
    EXPECT_FALSE(field_->IsCancellationRequested());
}

TEST_F(LinkedCancellationTest, OwnersDestructionCancelsTheReturnedSource) {
    engine::CancellationTokenSource linked = CustomUtilities::ConstructLinkedCancellation(owner_, field_);
    world_.Destroy(owner_.GetGameObject());
    EXPECT_FALSE(linked.IsCancellationRequested());

    world_.Step(0.016);

    EXPECT_TRUE(linked.IsCancellationRequested());
}

TEST_F(LinkedCancellationTest, CancellingTheReturnedSourceLeavesTheFieldAlone) {
    engine::CancellationTokenSource linked = CustomUtilities::ConstructLinkedCancellation(owner_, field_);
    linked.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(field_->IsCancellationRequested());
}

TEST_F(LinkedCancellationTest, SourceAlreadyCancelledInTheFieldIsReplaced) {
    field_.emplace();
    field_->Cancel();
    engine::CancellationTokenSource linked = CustomUtilities::ConstructLinkedCancellation(owner_, field_);
    EXPECT_FALSE(linked.IsCancellationRequested());
    EXPECT_FALSE(field_->IsCancellationRequested());
}

} // namespace
