/*
 * Checks the conversion between a distance and its attack range class in both directions, with
 * tables of inputs and exact expected results. The first table sets values just past an edge
 * beside the edge itself, and the second sends each class to its distance and back.
 */
#include "enemies/bosses/AttackRangeService.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vexium;

namespace {

// Upper edges are inclusive: 0.02 is still ExtraMelee and 0.021 is already Melee. Negative
// distances fall in the nearest class and infinity in the last.
TEST(AttackRange, EachDistanceFallsInItsClassAndEachEdgeBelongsToTheNearerClass) {
    const struct {
        float distance;
        AttackRangeType expected;
    } cases[] = {
        {-5.0f, AttackRangeType::ExtraMelee},
        {0.0f, AttackRangeType::ExtraMelee},
        {0.02f, AttackRangeType::ExtraMelee},
        {0.021f, AttackRangeType::Melee},
        {1.0f, AttackRangeType::Melee},
        {1.001f, AttackRangeType::Middle},
        {10.0f, AttackRangeType::Middle},
        {10.001f, AttackRangeType::Ranged},
        {30.0f, AttackRangeType::Ranged},
        {30.001f, AttackRangeType::Unlimited},
        {1e30f, AttackRangeType::Unlimited},
        {std::numeric_limits<float>::infinity(), AttackRangeType::Unlimited},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AttackRangeService::DistanceToAttackRange(c.distance), c.expected)
            << "distance " << c.distance;
    }
}

// The way back works because a far edge belongs to its own class: Middle gives 10, and 10 reads as
// Middle. Unlimited goes through infinity, which compares equal to itself.
TEST(AttackRange, AClassTurnedIntoADistanceAndBackIsItsFarEdge) {
    const struct {
        AttackRangeType type;
        float edge;
    } cases[] = {
        {AttackRangeType::ExtraMelee, 0.02f},
        {AttackRangeType::Melee, 1.0f},
        {AttackRangeType::Middle, 10.0f},
        {AttackRangeType::Ranged, 30.0f},
        {AttackRangeType::Unlimited, std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases) {
        const float edge = AttackRangeService::AttackRangeToDistance(c.type);
        EXPECT_EQ(edge, c.edge);
        EXPECT_EQ(AttackRangeService::DistanceToAttackRange(edge), c.type);
    }
    EXPECT_EQ(AttackRangeService::AttackRangeToDistance(static_cast<AttackRangeType>(9)), 0.02f)
        << "a value that names no class reads as the nearest";
}

} // namespace
