// The hero in a run: it dies once, and a revive brings it back whole and briefly untouchable.

#include "core/events/PubSubService.h"
#include "engine/physics/Rigidbody2D.h"
#include "flow/RunTestSupport.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroMovementController.h"
#include "hero/HeroReviveEvent.h"
#include "hero/HeroStatsController.h"
#include "weapons/Weapon.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace vexium;
using run_test::LifecycleJournal;
using run_test::RunSession;

namespace {

// Plays against a booted session with a started run, where the movement tests build their world by
// hand. The session saves into a temporary folder, declared before it and so removed after it.
class HeroRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.emplace(folder_.Path());
        ASSERT_TRUE(session_->Booted());
        session_->StartRun();
        // The journal starts after StartRun, so its entries begin with what the test itself
        // causes.
        journal_.emplace();
        hero_ = GameManager::I()->Hero();
        ASSERT_NE(hero_, nullptr);
    }
    void TearDown() override {
        // Taken down in reverse order of creation: the journal goes while the session it listened
        // to still stands. hero_ points into that session and must not be used afterwards.
        journal_.reset();
        session_.reset();
    }

    HeroDamageable& Damageable() { return *hero_->AttachedHeroDamageable(); }
    const std::vector<std::string>& Journal() const { return journal_->Entries(); }

    save_test::TempFolder folder_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::optional<RunSession> session_;
    std::optional<LifecycleJournal> journal_;
    HeroController* hero_ = nullptr;
};

TEST_F(HeroRunTest, TheRunsHeroHoldsTheSavedWeaponAndStartsAtFullHealth) {
    ASSERT_NE(hero_->MainHandWeapon(), nullptr);
    EXPECT_EQ(GameManager::I()->HeroWeapon(), hero_->MainHandWeapon());
    EXPECT_EQ(Damageable().HP().Value(), hero_->GetComponent<HeroStatsController>()->MaxHP());
    EXPECT_GT(Damageable().DamageableRange(), 0.0f);
}

TEST_F(HeroRunTest, TheHeroDiesOnceAndARevivedOneHasFullHealthAndFourSecondsOfImmunity) {
    // One hit far above full health kills; the second lands on a hero already dead and must not
    // end the run again.
    Damageable().TakeOuterDamage(100000, "", WorldTextType::HeroDamaged);
    Damageable().TakeOuterDamage(100000, "", WorldTextType::HeroDamaged);
    EXPECT_FALSE(hero_->MovementController()->CanMove());
    EXPECT_FALSE(hero_->ShooterObj()->ActiveSelf());
    // Five seconds give a delayed second ending time to show up in the journal before the entries
    // are compared.
    session_->Advance(5.0);
    EXPECT_EQ(Journal(), std::vector<std::string>({"lose"})) << "one death, one end";

    PubSubService::Publish(HeroReviveEvent{});
    // Read without advancing a frame: the revive takes effect inside Publish, and so do the
    // health, collider and speed checks below.
    EXPECT_EQ(Journal(), std::vector<std::string>({"lose", "revived"}));
    EXPECT_TRUE(GameManager::GetGameStatus());
    EXPECT_FALSE(Damageable().IsDead());
    const int full = hero_->GetComponent<HeroStatsController>()->MaxHP();
    EXPECT_EQ(Damageable().HP().Value(), full);
    EXPECT_TRUE(hero_->ShooterObj()->ActiveSelf());
    EXPECT_TRUE(hero_->HeroCircleCollider()->Enabled());
    EXPECT_FLOAT_EQ(hero_->MovementController()->MoveCoefficient(), 1.5f);

    // At 3.9 s the hit of 10 is ignored; at 4.1 s the same hit lowers the health. The pair
    // brackets the four seconds, and the 1.5 speed factor ends within the same window.
    session_->Advance(3.9);
    Damageable().TakeOuterDamage(10, "", WorldTextType::HeroDamaged);
    EXPECT_EQ(Damageable().HP().Value(), full);
    session_->Advance(0.2);
    EXPECT_FLOAT_EQ(hero_->MovementController()->MoveCoefficient(), 1.0f);
    Damageable().TakeOuterDamage(10, "", WorldTextType::HeroDamaged);
    EXPECT_LT(Damageable().HP().Value(), full);
    EXPECT_EQ(hero_->GetFSM().CurrentStateName(), "IdleState");
}

} // namespace
