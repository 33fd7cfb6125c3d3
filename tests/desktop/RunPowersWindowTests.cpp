// The run powers as a player sees them in the window: the air strike's marks and blasts with the
// killer drone beside the hero, Waiver's circle round enemies bubbling with venom while splashes
// fly, and the rings of bullets of ClipRelease and DeathBullets. In each frame the powers' pictures
// are drawn and nothing is drawn over the hero or a counter. Each frame is kept as a screenshot.

#include "GameWindow.h"
#include "RunInWindow.h"

#include "core/channels/EventEnemyDied.h"
#include "core/events/PubSubService.h"
#include "core/types/WorldTextType.h"
#include "enemies/EffectType.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyPrefabFactory.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "enemies/events/EnemyDiedEvent.h"
#include "enemies/events/EnemySpawnedEvent.h"
#include "engine/desktop/DrawJournal.h"
#include "engine/desktop/PngFile.h"
#include "engine/platform/Log.h"
#include "flow/GameManager.h"
#include "hero/HeroController.h"
#include "powers/airstrike/AirStrikeMissile.h"
#include "powers/augments/AugmentsSpawnControl.h"
#include "powers/cliprelease/ClipReleaseAugmentControl.h"
#include "powers/deathbullets/DeathBulletsAugmentControl.h"
#include "powers/toxicvenom/ToxicVenomAugmentControl.h"
#include "powers/waiver/WaiverEffectController.h"
#include "rewards/AddActiveAugmentEvent.h"
#include "weapons/CharacterFromEmptyReloadEvent.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace vexium;
using engine::desktop::DrawJournal;
using engine::desktop::DrawnThing;

namespace {

// The floating damage numbers may pass over the hero for a moment, as they do everywhere.
constexpr std::string_view kPowerFloatingTexts = "GameplayCanvas/WorldTexts";
constexpr std::array<std::string_view, 4> kPowerCounters = {"KillsText", "CoinsText", "WaveCaption",
                                                            "PauseButtonCaption"};

struct PowerFrame {
    engine::desktop::RgbaImage picture;
    DrawJournal journal;

    std::size_t Drawn(std::string_view name) const { return journal.Find(name).size(); }
};

// `name` is drawn and nothing but its own parts (those under `own`, its own path when empty) and
// the floating texts is drawn over it.
::testing::AssertionResult DrawnClear(const PowerFrame& frame, std::string_view name,
                                      std::string_view own = {}) {
    const std::vector<std::size_t> found = frame.journal.Find(name);
    if (found.empty()) {
        return ::testing::AssertionFailure() << name << " is not drawn";
    }
    for (const std::size_t index : found) {
        const DrawnThing& thing = frame.journal.Things()[index];
        for (const std::size_t over : frame.journal.DrawnOver(index, own.empty() ? thing.path : own)) {
            const DrawnThing& cover = frame.journal.Things()[over];
            if (!cover.path.starts_with(kPowerFloatingTexts)) {
                return ::testing::AssertionFailure() << thing.path << " is covered by " << cover.path;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// What lies on the ground is drawn after the location's floor, not hidden under it.
::testing::AssertionResult AboveTheFloor(const PowerFrame& frame, std::string_view name) {
    for (const std::size_t index : frame.journal.Find(name)) {
        for (const std::size_t over : frame.journal.DrawnOver(index)) {
            if (frame.journal.Things()[over].path.ends_with("/Floor")) {
                return ::testing::AssertionFailure() << name << " is under the floor";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class RunPowersWindow : public ::testing::Test {
protected:
    void SetUp() override {
        windowed_.emplace(desktop_test::ReturningPlayer(folder_.Path() / "player"));
        if (!windowed_->Open()) {
            GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
        }
        windowed_->FrontEnd().Journal().SetEnabled(true);
        assets_ = desktop_test::BootIntoARun(*windowed_, desktop_test::Waves::Off);
    }
    void TearDown() override {
        if (windowed_ && windowed_->Open() && GameManager::I() != nullptr) {
            GameManager::I()->ClearScene(true, false, false);
            windowed_->Frames(2);
        }
        windowed_.reset();
    }

    engine::World& World() { return windowed_->World(); }

    // The augments join the run at their weaponry levels, as a level-up pick adds them.
    template <class Control> Control* Join(AugmentType augment) {
        PubSubService::Publish(AddActiveAugmentEvent(augment));
        HeroController* const hero = GameManager::I()->Hero();
        if (hero == nullptr) {
            return nullptr;
        }
        return dynamic_cast<Control*>(hero->GetComponent<AugmentsSpawnControl>()->Augment(augment));
    }

    // Still enemies that outlive the powers' damage, in a ring round the hero.
    std::vector<EnemyController*> Place(int count, float radius) {
        const EnemyTemplateLibrary library = EnemyTemplateLibrary::Load(World().Assets());
        EnemyTemplate tough = *library.Find(EnemyType::Bluo);
        EnemyStatsSO stats = *tough.stats;
        stats.maxHP = 1000000;
        stats.moveSpeed = 0.0f;
        stats.damage = 0;
        tough.stats = std::make_shared<const EnemyStatsSO>(stats);
        EnemyChannels channels;
        channels.enemyDied = std::make_shared<EventEnemyDied>();
        channels.eventWorldText = assets_->eventWorldText;
        channels.bossBarEvent = assets_->bossBarEvent;
        const engine::Vector3 hero = GameManager::I()->Hero()->GetTransform().Position();
        std::vector<EnemyController*> placed;
        for (int i = 0; i < count; ++i) {
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
            const engine::Vector3 at{hero.x + radius * std::cos(angle), hero.y + radius * std::sin(angle),
                                     0.0f};
            engine::GameObject& object = World().Instantiate(EnemyPrefabFactory::Make(tough, channels), at,
                                                             engine::Quaternion::Identity());
            EnemyController& enemy = *object.GetComponent<EnemyController>();
            enemy.AttachedEnemyDamageable()->SetInformation(nullptr, false);
            enemy.InitializeEnemy(nullptr);
            PubSubService::Publish(EnemySpawnedEvent(enemy));
            placed.push_back(&enemy);
        }
        return placed;
    }

    bool AdvanceUntil(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) {
                return true;
            }
            windowed_->Frame();
        }
        return condition();
    }

    // The next frame, kept as a screenshot under `name`, with the hero and the counters asked to
    // be clear.
    PowerFrame Look(const char* name) {
        windowed_->Frame();
        PowerFrame frame{windowed_->Picture(), windowed_->FrontEnd().Journal()};
        std::string error;
        EXPECT_TRUE(
            engine::desktop::WritePng(desktop_test::ShotFolder(folder_.Path()) / name, frame.picture, error))
            << error;
        const std::vector<std::size_t> model = frame.journal.Find("Hero/Model");
        EXPECT_FALSE(model.empty()) << "the hero is drawn";
        if (!model.empty()) {
            const std::string& path = frame.journal.Things()[model.front()].path;
            EXPECT_TRUE(DrawnClear(frame, "Hero/Model",
                                   path.substr(0, path.size() - std::string_view("/Model").size())));
        }
        for (const std::string_view counter : kPowerCounters) {
            EXPECT_TRUE(DrawnClear(frame, counter)) << counter;
        }
        return frame;
    }

    save_test::TempFolder folder_{"vexium-run-powers"};
    const engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<desktop_test::WindowedWorld> windowed_;
    std::shared_ptr<const GameAssets> assets_;
};

TEST_F(RunPowersWindow, TheAirStrikesMarksAndBlastsAndTheDroneBesideTheHero) {
    Join<AugmentBase>(AugmentType::AirStrike);
    Join<AugmentBase>(AugmentType::KillerDrone);
    Place(5, 3.2f);
    // The strike comes a reload after it joined; the frame is the first blast's, with the later
    // rockets' marks still waiting.
    const auto blasted = [this] {
        for (const AirStrikeMissile* const missile : World().FindObjectsOfType<AirStrikeMissile>()) {
            if (missile->Exploded()) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(AdvanceUntil(blasted, 60 * 20));
    const PowerFrame frame = Look("run-strike-powers.png");
    EXPECT_GE(frame.Drawn("AirStrikeExplosion"), 1u);
    EXPECT_GE(frame.Drawn("AirStrikeTarget"), 2u);
    EXPECT_TRUE(AboveTheFloor(frame, "AirStrikeTarget"));
    EXPECT_GE(frame.Drawn("KillerDroneArt"), 1u);
}

TEST_F(RunPowersWindow, WaiversCircleRoundPoisonedEnemiesWhileVenomSplashesFly) {
    Join<AugmentBase>(AugmentType::Waiver);
    ToxicVenomAugmentControl* const venom = Join<ToxicVenomAugmentControl>(AugmentType::ToxicVenom);
    ASSERT_NE(venom, nullptr);
    ToxicVenomConfigSo::Settings settings;
    settings.splashRadius = 2.5f;
    settings.animationTime = 0.6f;
    settings.effectTime = 30.0f;
    venom->SetToxicVenomConfig(std::make_shared<const ToxicVenomConfigSo>(
        settings, std::vector<ToxicVenomConfigUnit>{{0.05f, 1.0f}}));
    venom->UpdateAugment(1, false);
    const std::vector<EnemyController*> enemies = Place(6, 1.7f);
    for (std::size_t i = 0; i + 1 < enemies.size(); i += 2) {
        enemies[i]->AttachedEnemyDamageable()->EffectsControl()->AddEffect(EffectType::ToxicVenom, 1.0f,
                                                                           30.0f);
    }
    const WaiverEffectController* const circles =
        GameManager::I()->Hero()->GetComponentInChildren<WaiverEffectController>();
    ASSERT_NE(circles, nullptr);
    ASSERT_TRUE(AdvanceUntil([circles] { return circles->IsRunning(); }, 60 * 20));
    // A corpse's venom on its way while the circle grows.
    PubSubService::Publish(
        EnemyDiedEvent(*enemies[1]->AttachedEnemyDamageable(), EnemyDeathReasonType::Simple));
    windowed_->Frames(20);
    const PowerFrame frame = Look("run-venom-waiver.png");
    EXPECT_EQ(frame.Drawn("WaiverCircle"), 1u);
    EXPECT_TRUE(AboveTheFloor(frame, "WaiverCircle"));
    EXPECT_GE(frame.Drawn("ToxicVenomSplash"), 1u);
    EXPECT_GE(frame.Drawn("ToxicVenom"), 3u) << "the bubbles of the poisoned enemies";
}

TEST_F(RunPowersWindow, ClipReleasesRingAndDeathBulletsFromACorpse) {
    ClipReleaseAugmentControl* const ring = Join<ClipReleaseAugmentControl>(AugmentType::ClipRelease);
    DeathBulletsAugmentControl* const scatter = Join<DeathBulletsAugmentControl>(AugmentType::DeathBullets);
    ASSERT_NE(ring, nullptr);
    ASSERT_NE(scatter, nullptr);
    ring->SetClipReleaseConfig(std::make_shared<const ClipReleaseConfigSo>(
        0.3f, 15, std::vector<ClipReleaseConfigUnit>{{1.0f, 0.35f}}));
    ring->UpdateAugment(1, false);
    scatter->SetDeathBulletsConfig(std::make_shared<const DeathBulletsConfigSo>(
        3, 12.0f, 0.1f, std::vector<DeathBulletsConfigUnit>{{1.0f, 0.6f}}));
    scatter->UpdateAugment(1, false);
    const std::vector<EnemyController*> enemies = Place(2, 2.0f);
    windowed_->Frames(2);
    PubSubService::Publish(CharacterFromEmptyReloadEvent(0));
    // An ordinary death.
    EnemyDamageable& corpse = *enemies[0]->AttachedEnemyDamageable();
    corpse.HP().SetValue(1);
    corpse.TakeOuterDamage(5, "", WorldTextType::EnemyHit);
    // Its pool would take it back now; these enemies were placed without one.
    enemies[0]->GetGameObject().SetActive(false);
    windowed_->Frames(3);
    const PowerFrame frame = Look("run-bullet-rings.png");
    EXPECT_GE(frame.Drawn("PistolBullet"), 18u) << "fifteen ring bullets and three from the corpse";
}

} // namespace
