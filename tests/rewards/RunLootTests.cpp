// Loot in a whole run of the booted game: kills leave orbs and loot, the hero walks over them, and
// what it collects reaches the run's loot ledger and, at the run's end, the menu.

#include "core/channels/EventBossBar.h"
#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyPrefabFactory.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "engine/platform/Log.h"
#include "flow/RunTestSupport.h"
#include "hero/AddLootRewardEvent.h"
#include "hero/HeroActiveSessionLootService.h"
#include "hero/HeroController.h"
#include "rewards/DroppableCollectorService.h"
#include "rewards/DroppableSpawnSystem.h"
#include "rewards/EnemyLootParts.h"
#include "rewards/PresetLootLibrary.h"
#include "rewards/RewardsAssetLoader.h"
#include "rewards/XpDroppable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace vexium;
using run_test::RunSession;

namespace {

class RunLootTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace(folder_.Path());
        ASSERT_TRUE(session_->Booted());
        PubSubService::RegisterListener<AddLootRewardEvent>(
            token_, [this](const AddLootRewardEvent& e) { reported_[e.LootRewardType()] += e.Amount(); });
    }
    void TearDown() override { session_.reset(); }

    engine::World& World() { return session_->World(); }
    DroppableSpawnSystem& SpawnSystem() { return *World().FindObjectsOfType<DroppableSpawnSystem>().front(); }

    // An ordinary enemy of the game's own kind, with its loot parts, killed where it stands.
    void KillBluo(engine::Vector2 at) {
        if (!bluo_.IsValid()) {
            const EnemyTemplateLibrary library = EnemyTemplateLibrary::Load(World().Assets());
            EnemyChannels channels;
            channels.enemyDied = SpawnSystem().EnemyDiedChannel();
            channels.eventWorldText = std::make_shared<EventWorldText>();
            channels.bossBarEvent = std::make_shared<EventBossBar>();
            const std::optional<PresetLootLibrary> preset =
                LoadRewardsAsset<PresetLootLibrary>(World().Assets(), PresetLootLibrary::kAssetPath);
            EnemyLootAssets loot;
            loot.presetLoot = std::make_shared<const PresetLootLibrary>(*preset);
            bluo_ = EnemyPrefabFactory::Make(*library.Find(EnemyType::Bluo), channels, EnemyLootParts(loot));
        }
        engine::GameObject& object =
            World().Instantiate(bluo_, engine::Vector3{at.x, at.y, 0.0f}, engine::Quaternion::Identity());
        EnemyController& enemy = *object.GetComponent<EnemyController>();
        enemy.InitializeEnemy(nullptr);
        enemy.AttachedEnemyDamageable()->ApplyDeath();
    }

    std::vector<XpDroppable*> Orbs() { return World().FindObjectsOfType<XpDroppable>(); }

    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<RunSession> session_;
    ListenerToken token_;
    std::map<LootRewardType, float> reported_;
    engine::Prefab bluo_;
};

TEST_F(RunLootTest, KillsLeaveOrbsAndLootThatTheHeroCollectsIntoTheRunsLedgerAndTheMenu) {
    session_->StartRun();
    session_->Advance(0.5);
    HeroController& hero = *session_->Manager().Hero();
    const std::vector<engine::Vector2> kills{{3.0f, 0.0f}, {-3.0f, 0.0f}, {0.0f, 3.0f}, {0.0f, -3.0f}};
    for (const engine::Vector2 at : kills) {
        KillBluo(at);
    }
    ASSERT_EQ(Orbs().size(), kills.size());
    // The kills' hidden gold is credited at once; the orbs wait for the hero.
    EXPECT_EQ(reported_[LootRewardType::Gold], 8.0f);
    session_->Advance(1.0);
    EXPECT_EQ(reported_[LootRewardType::Experience], 0.0f);
    EXPECT_EQ(Orbs().size(), kills.size());

    for (const engine::Vector2 at : kills) {
        hero.GetTransform().SetPosition(engine::Vector3{at.x, at.y, 0.0f});
        session_->Advance(0.3);
    }
    session_->Advance(1.5);
    EXPECT_TRUE(Orbs().empty());
    EXPECT_EQ(reported_[LootRewardType::Experience], 4.0f);

    // Whatever random loot fell is swept up before the run ends.
    ServicesContainer::GetService<DroppableCollectorService>()->CollectAllDroppables();
    session_->Advance(1.5);
    const HeroActiveSessionLootService& ledger =
        *ServicesContainer::GetService<HeroActiveSessionLootService>();
    EXPECT_EQ(ledger.GetGainedExperience(), 4);
    EXPECT_EQ(ledger.GetGainedCoins(), static_cast<int>(reported_[LootRewardType::Gold]));
    EXPECT_EQ(ledger.GetGainedVexiums(), static_cast<int>(reported_[LootRewardType::Vexium]));

    session_->Manager().ClearScene(false, false, false);
    session_->Advance(0.5);
    EXPECT_TRUE(log_.Contains("experience 4, vexium " +
                              std::to_string(static_cast<int>(reported_[LootRewardType::Vexium])) +
                              ", coins " + std::to_string(static_cast<int>(reported_[LootRewardType::Gold]))))
        << "the menu was told something else";
}

} // namespace
