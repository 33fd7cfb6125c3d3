/*
 * Kills enemies and checks the coloured poofs that an EnemyDeathSpawnSystem shows for them out of
 * pools kept by EnemyDeathType. The fixture gives the system the enemyDied channel, so ApplyDeath
 * on an enemy is enough to bring up a poof under the shared parent. Tests then look from two
 * sides: Playing() finds the active poofs in the scene, while CountsOf() tells how many a colour's
 * pool holds in all and how many lie idle.
 */
#include "enemies/EnemyTestWorld.h"

#include "enemies/DeathAnimation.h"
#include "enemies/DeathAnimationTemplates.h"
#include "enemies/EnemyDeathSpawnSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexium;
using enemy_test::EnemyTestWorld;

namespace {

class DeathAnimationPools : public EnemyTestWorld {
protected:
    DeathAnimationPools() {
        engine::GameObject& object = world.CreateGameObject("EnemyDeathSpawnSystem");
        // Kept inactive until the parent, channel and templates are set, so nothing that runs on
        // activation can meet a half-wired system.
        object.SetActive(false);
        system = &object.AddComponent<EnemyDeathSpawnSystem>();
        parent = &world.CreateGameObject("DeathAnimations", &object.GetTransform());
        system->SetSpawnTransform(parent->GetTransform());
        system->SetEnemyDiedChannel(channels.enemyDied);
        system->SetDeathAnimationsTemplates(DeathAnimationTemplates::Make());
        object.SetActive(true);
        Step();
    }

    // The poofs now playing.
    std::vector<DeathAnimation*> Playing() const {
        std::vector<DeathAnimation*> playing;
        for (engine::Transform* const child : parent->GetTransform().Children()) {
            // An idle poof may still hang under the parent, so the active flag tells playing from
            // pooled. The result follows the order of the children, which the first test relies on
            // to match each poof to its death.
            if (child->GetGameObject().ActiveSelf()) {
                playing.push_back(child->GetGameObject().GetComponent<DeathAnimation>());
            }
        }
        return playing;
    }

    EnemyDeathSpawnSystem* system = nullptr;
    engine::GameObject* parent = nullptr;
};

TEST_F(DeathAnimationPools, TwoDeathsInOneFrameGetTheirOwnColoursPlacesAndSizes) {
    EnemyController& bluo = Spawn(Template(EnemyType::Bluo), {2.0f, 1.0f, 0.0f});
    EnemyController& halfCorpo = Spawn(Template(EnemyType::Corpo,
                                                [](EnemyTemplate& t) {
                                                    // The template's stats are shared and const, so the
                                                    // smaller size goes into a copy that replaces the
                                                    // pointer for this template.
                                                    EnemyStatsSO stats = *t.stats;
                                                    stats.poofSize = 0.5f;
                                                    t.stats = std::make_shared<const EnemyStatsSO>(stats);
                                                }),
                                       {-3.0f, 4.0f, 0.0f});

    // No Step comes between the two deaths or before the check, so both poofs must be up at once,
    // each with its own enemy's data.
    bluo.AttachedEnemyDamageable()->ApplyDeath();
    halfCorpo.AttachedEnemyDamageable()->ApplyDeath();

    const std::vector<DeathAnimation*> playing = Playing();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_EQ(playing[0]->AttachedDeathAnimationType(), EnemyDeathType::Blue);
    EXPECT_EQ(playing[0]->GetTransform().Position(), (engine::Vector3{2.0f, 1.0f, 0.0f}));
    EXPECT_EQ(playing[0]->GetTransform().LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(playing[1]->AttachedDeathAnimationType(), EnemyDeathType::Purple);
    EXPECT_EQ(playing[1]->GetTransform().Position(), (engine::Vector3{-3.0f, 4.0f, 0.0f}));
    // A poofSize of 0.5 scales x and y; z stays at 1.
    EXPECT_EQ(playing[1]->GetTransform().LocalScale(), (engine::Vector3{0.5f, 0.5f, 1.0f}));
}

TEST_F(DeathAnimationPools, APoofGoesBackAfterHalfASecondAndIsReusedForTheNextDeathOfItsColour) {
    const engine::Prefab bluo = Template(EnemyType::Bluo);
    Spawn(bluo).AttachedEnemyDamageable()->ApplyDeath();
    // These steps must outlast the half second of a poof; a shorter world step would need more of
    // them.
    for (int i = 0; i < 26; ++i) {
        Step();
    }
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(system->CountsOf(EnemyDeathType::Blue).idle, 1u);

    Spawn(bluo).AttachedEnemyDamageable()->ApplyDeath();
    EXPECT_EQ(Playing().size(), 1u);
    EXPECT_EQ(system->CountsOf(EnemyDeathType::Blue).all, 1u) << "the same poof again";
}

TEST_F(DeathAnimationPools, TheEndOfARunLetsGoOfIdlePoofsButLetsAPlayingOneFinish) {
    const engine::Prefab bluo = Template(EnemyType::Bluo);
    Spawn(bluo).AttachedEnemyDamageable()->ApplyDeath();
    Spawn(bluo).AttachedEnemyDamageable()->ApplyDeath();
    for (int i = 0; i < 26; ++i) {
        Step();
    }
    // The first two deaths overlapped and so made two poofs, both idle by now. This one takes one
    // of them back out, which leaves 2 in all and 1 idle.
    Spawn(bluo).AttachedEnemyDamageable()->ApplyDeath();
    Step();
    ASSERT_EQ(Playing().size(), 1u);
    ASSERT_EQ(system->CountsOf(EnemyDeathType::Blue).all, 2u);
    ASSERT_EQ(system->CountsOf(EnemyDeathType::Blue).idle, 1u);

    GameManager::GameFinishedEvent().Invoke();
    EXPECT_EQ(system->CountsOf(EnemyDeathType::Blue).all, 1u) << "the idle poof is let go of";
    EXPECT_EQ(Playing().size(), 1u) << "the playing one is not cut short";
    for (int i = 0; i < 26; ++i) {
        Step();
    }
    EXPECT_TRUE(Playing().empty());
    // All and idle are both 1 now: the pool still takes back a poof that was out when the run
    // ended.
    EXPECT_EQ(system->CountsOf(EnemyDeathType::Blue).idle, 1u) << "it came back to its pool as usual";
}

TEST_F(DeathAnimationPools, AColourWithoutATemplateShowsNoPoof) {
    EXPECT_FALSE(system->HasPool(EnemyDeathType::None));
    for (const EnemyDeathType colour : {EnemyDeathType::Blue, EnemyDeathType::Green, EnemyDeathType::Purple,
                                        EnemyDeathType::Red, EnemyDeathType::Gold}) {
        EXPECT_TRUE(system->HasPool(colour));
    }
    EnemyController& ghost = Spawn(Template(EnemyType::Bluo, [](EnemyTemplate& t) {
        EnemyStatsSO stats = *t.stats;
        stats.deathType = EnemyDeathType::None;
        t.stats = std::make_shared<const EnemyStatsSO>(stats);
    }));
    ghost.AttachedEnemyDamageable()->ApplyDeath();
    EXPECT_TRUE(Playing().empty());
}

} // namespace
