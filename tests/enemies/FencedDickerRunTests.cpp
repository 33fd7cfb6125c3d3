// Dicker in a run of the booted game: its fence goes up round the hero, and every place it comes
// up again lies inside the fence.

#include "core/services/ServicesContainer.h"
#include "enemies/EnemyController.h"
#include "enemies/bosses/BossFenceService.h"
#include "enemies/bosses/DickerBossController.h"
#include "enemies/bosses/FencePart.h"
#include "enemies/shared/EnemyConfig.h"
#include "enemies/spawning/EnemySpawnService.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "flow/RunTestSupport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vexium;

namespace {

TEST(FencedDickerRun, ComesUpInsideItsFence) {
    const test_support::TempFolder folder;
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    run_test::RunSession session(folder.Path());
    ASSERT_TRUE(session.Booted());
    // Seeded before the run starts, so the boss's random picks come out the same each time and the
    // count at the end can't pass or fail by chance.
    session.World().Rng().Seed(3);
    session.StartRun();
    session.Advance(0.5);
    EnemyConfig entry;
    entry.type = EnemyType::BossDicker;
    entry.count = 1;
    // This puts down a mark, not the boss itself; the 1.5 s after it leave time for the boss to
    // come out and raise the fence that the next assertion needs.
    ServicesContainer::GetService<EnemySpawnService>()->SpawnEnemyMark(
        std::make_shared<const EnemyConfig>(entry), nullptr);
    session.Advance(1.5);
    const BossFenceService& fences = *ServicesContainer::GetService<BossFenceService>();
    ASSERT_TRUE(fences.FenceSpawned());
    DickerBossController* dicker = nullptr;
    for (DickerBossController* const found : session.World().FindObjectsOfType<DickerBossController>()) {
        dicker = found;
    }
    ASSERT_NE(dicker, nullptr);
    // Two opposite corners bound the whole rectangle. Both are dereferenced, so they may be read
    // only once the fence is up.
    const engine::Vector2 low = *fences.CachedCorner(RectangleCorner::BottomLeft);
    const engine::Vector2 high = *fences.CachedCorner(RectangleCorner::TopRight);
    int moved = 0;
    for (int i = 0; i < 100; ++i) {
        // A pick may fail and return false; the boss's place is checked after either outcome.
        moved += dicker->ChooseRandomPositionOnMap() ? 1 : 0;
        const engine::Vector2 p = dicker->GetTransform().Position().XY();
        EXPECT_GE(p.x, low.x + DickerBossController::WallMargin);
        EXPECT_LE(p.x, high.x - DickerBossController::WallMargin);
        EXPECT_GE(p.y, low.y + DickerBossController::WallMargin);
        EXPECT_LE(p.y, high.y - DickerBossController::WallMargin);
    }
    // Guards the loop above, since a boss that stays put inside the fence would pass the bounds
    // checks without a single move.
    EXPECT_GT(moved, 50) << "the fence leaves room in the band round the hero";
}

} // namespace
