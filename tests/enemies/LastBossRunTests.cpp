// The locations whose last boss fights by attacks of its own: a run of the booted game skips to
// that boss, the hero's hits beat it while its attacks go on, and the run is won.

#include "core/types/WorldTextType.h"
#include "core/utilities/EnumExtensions.h"
#include "data/hub/DataController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/shared/LocationController.h"
#include "enemies/spawning/EnemySpawnSystem.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "flow/GameManager.h"
#include "flow/RunTestSupport.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

using namespace vexium;

namespace {

struct LastBoss {
    const char* location;
    EnemyType boss;
};

class LastBossRun : public ::testing::TestWithParam<LastBoss> {
protected:
    EnemyController* Boss() {
        for (EnemyController* const enemy : session_.World().FindObjectsOfType<EnemyController>()) {
            if (enemy->AttachedEnemyType() == GetParam().boss && enemy->GetGameObject().ActiveSelf()) {
                return enemy;
            }
        }
        return nullptr;
    }

    test_support::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    run_test::RunSession session_{folder_.Path()};
};

TEST_P(LastBossRun, TheHerosHitsBeatTheLastBossAndWinTheRun) {
    ASSERT_TRUE(session_.Booted());
    int index = -1;
    for (int i = 0; i < session_.Locations().CountTotalLocations(); ++i) {
        if (session_.Locations().GetLocationName(i) == GetParam().location) {
            index = i;
        }
    }
    ASSERT_GE(index, 0) << GetParam().location;
    session_.Locations().SubmitActiveLocation(index);
    // The boss comes without the rest of its wave, so that what the hero meets is the boss's own.
    for (LocationController* const location : session_.World().FindObjectsOfType<LocationController>(true)) {
        if (location->GetGameObject().Name() != GetParam().location) {
            continue;
        }
        for (WaveConfigs& wave : location->locationConfig->waveConfigs) {
            std::erase_if(wave.enemyConfigs, [](const EnemyConfig& entry) { return !entry.isLastBoss; });
        }
    }
    DataController::I()->ToggleSkipToBoss();
    session_.StartRun(GameMode::Common, run_test::RunSession::Waves::On);

    EnemyController* boss = nullptr;
    for (int frame = 0; frame < 60 * 20 && boss == nullptr; ++frame) {
        session_.Advance(1.0 / 60.0);
        boss = Boss();
    }
    ASSERT_NE(boss, nullptr) << "the location's last boss comes";
    EnemyDamageable& damageable = *boss->AttachedEnemyDamageable();
    // The hero stands where it is put: it is kept alive the way a player who dodges and picks up
    // hearts keeps alive, while the boss's attacks run (Jelly summons once, Billy jumps and spins)
    // before the hero gets the better of it.
    HeroController& hero = *GameManager::I()->Hero();
    hero.GetTransform().SetPosition(boss->GetTransform().Position() + engine::Vector3{5.0f, 0.0f, 0.0f});
    IntValue& heroHealth = hero.AttachedHeroDamageable()->HP();
    const auto play = [&](double seconds) {
        for (double t = 0.0; t < seconds; t += 0.1) {
            heroHealth.SetValue(heroHealth.MaxValue());
            session_.Advance(0.1);
        }
    };
    play(9.0);
    const int blow = damageable.HP().MaxValue() / 8 + 1;
    for (int i = 0; i < 600 && !damageable.IsDead(); ++i) {
        damageable.GetDamage(blow, false, "", WorldTextType::EnemyHit);
        play(0.1);
    }
    EXPECT_TRUE(damageable.IsDead());
    EXPECT_FALSE(hero.AttachedHeroDamageable()->IsDead());
    EXPECT_TRUE(log_.Contains("LAST BOSS"));
    session_.Advance(GameManager::WinCollectDelay + GameManager::WinAnnounceDelay + 0.5);
    EXPECT_TRUE(GameManager::HasPlayerWon());
}

INSTANTIATE_TEST_SUITE_P(Locations, LastBossRun,
                         ::testing::Values(LastBoss{"4. Swamp", EnemyType::JellyBoss},
                                           LastBoss{"8. City", EnemyType::BossBilly}),
                         [](const ::testing::TestParamInfo<LastBoss>& param) {
                             return std::string(EnumExtensions::NameOf(param.param.boss));
                         });

} // namespace
