/*
 * Drives spawned enemies through their life and checks the data they are built from. Most cases
 * use the shared test world: they spawn an enemy, reach its damageable through the controller,
 * change something and read the state machine, a child object or the count of releases. The last
 * two cases spawn nothing and load templates directly, once from the shipped files and once from
 * JSON built in place.
 */
#include "enemies/EnemyTestWorld.h"

#include "enemies/shared/CreatureInitializeController.h"
#include "enemies/shared/ICreatureInitialize.h"
#include "enemies/states/AttackState.h"
#include "enemies/states/MoveState.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexium;
using enemy_test::EnemyTestWorld;

namespace {

class EnemyLifeCycle : public EnemyTestWorld {};

// The state name is read only after a Step each time, since the flag alone does not move the
// machine: the next update does. The first Step puts the fresh enemy in MoveState, so both
// switches start from a known state.
TEST_F(EnemyLifeCycle, TheMachineFollowsTheAttackFlagOneFrameLater) {
    EnemyController& enemy = Spawn(EnemyType::Bluo);
    EnemyDamageable& damageable = *enemy.AttachedEnemyDamageable();
    Step();
    EXPECT_EQ(enemy.GetFSM().CurrentStateName(), "MoveState");
    damageable.ChangeAttackState(true);
    Step();
    EXPECT_EQ(enemy.GetFSM().CurrentStateName(), "AttackState");
    damageable.ChangeAttackState(false);
    Step();
    EXPECT_EQ(enemy.GetFSM().CurrentStateName(), "MoveState");
}

TEST_F(EnemyLifeCycle, AnEnemySwitchedOffByAnythingButItsPoolAsksToGoBack) {
    engine::GameObject& parent = world.CreateGameObject("Location");
    EnemyController& enemy = Spawn(EnemyType::Bluo);
    enemy.GetTransform().SetParent(&parent.GetTransform());
    // Only the parent is switched off, so the enemy is disabled through the hierarchy and not by
    // its pool. The release is counted at once, without a Step.
    parent.SetActive(false);
    EXPECT_EQ(releases, 1);
    // The enemy would show again here if only the parent had hidden it. Its own flag must be off
    // by now, and that switching off must not count as a second release.
    parent.SetActive(true);
    EXPECT_FALSE(enemy.GetGameObject().ActiveSelf()) << "the pool switched it off";
    EXPECT_EQ(releases, 1) << "the pool had left before it switched it off";
}

// A part that notes when it is initialised.
class NotedPart : public engine::Component, public ICreatureInitialize {
public:
    NotedPart(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void InitializeOnEnable() override { journal_.push_back(name_); }

private:
    // Shared by the parts of one creature, so that their calls land in one sequence that can be
    // compared.
    std::vector<std::string>& journal_;
    std::string name_;
};

// Does not implement ICreatureInitialize, so the initialiser's list can hold a part with nothing
// to call.
class PlainPart : public engine::Component {};

TEST_F(EnemyLifeCycle, TheInitialiserRunsTheListedPartsInOrderAndSkipsTheOthers) {
    std::vector<std::string> journal;
    engine::GameObject& creature = world.CreateGameObject("Creature");
    // Switched off while it is put together, so that no enable comes before the list and the
    // automatic run are set.
    creature.SetActive(false);
    NotedPart& second = creature.AddComponent<NotedPart>(journal, "second");
    PlainPart& plain = creature.AddComponent<PlainPart>();
    NotedPart& first = creature.AddComponent<NotedPart>(journal, "first");
    CreatureInitializeController& initializer = creature.AddComponent<CreatureInitializeController>();
    // The parts were added as second, plain, first but are listed as first, plain, second: the
    // journal matches only if the list decides the order.
    initializer.SetInitializeControllers({engine::Ref<engine::Component>(first),
                                          engine::Ref<engine::Component>(plain),
                                          engine::Ref<engine::Component>(second)});
    initializer.SetAutoInitializeOnEnableAvailable(true);

    // Two enables give two full rounds of the list, so initialising belongs to each enable and not
    // just to the first.
    creature.SetActive(true);
    creature.SetActive(false);
    creature.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "first", "second"}));
}

TEST_F(EnemyLifeCycle, AnEnemyWithoutAnInitialiserKeepsThePreviousLife) {
    engine::Prefab bare("Bare", [this](engine::GameObject& root) {
        EnemyStatsController& stats = root.AddComponent<EnemyStatsController>();
        EnemyController& controller = root.AddComponent<EnemyController>();
        engine::GameObject& box = world.CreateGameObject("HitBox", &root.GetTransform());
        EnemyDamageable& damageable = box.AddComponent<EnemyDamageable>();
        damageable.SetParts(&stats, &controller, nullptr, nullptr, nullptr);
        controller.SetParts(nullptr, &stats, nullptr, &damageable);
    });
    EnemyController& enemy = Spawn(bare);
    const int before = enemy.AttachedEnemyDamageable()->HP().Value();
    // Multipliers of 3 would show in the health if they were taken; it must equal the value read
    // just before.
    enemy.InitializeEnemy(std::make_shared<const LocationEnemiesParamsModifiers>(3.0f, 3.0f));
    EXPECT_EQ(enemy.AttachedEnemyDamageable()->HP().Value(), before);
    EXPECT_EQ(enemy.AttachedEnemyType(), EnemyType::Undefined);
}

TEST_F(EnemyLifeCycle, TheSpotlightShowsOnceAndHidesAtDeath) {
    EnemyController& enemy = Spawn(EnemyType::Bluo);
    EnemyDamageable& damageable = *enemy.AttachedEnemyDamageable();
    engine::Transform* const spotlight = enemy.GetTransform().Find("Spotlight");
    ASSERT_NE(spotlight, nullptr);
    EXPECT_FALSE(spotlight->GetGameObject().ActiveSelf());
    damageable.ToggleSpotlight(true);
    // Asking again for a spotlight that is already on must leave it on, not flip it.
    damageable.ToggleSpotlight(true);
    EXPECT_TRUE(spotlight->GetGameObject().ActiveSelf());
    damageable.ApplyDeath();
    EXPECT_FALSE(spotlight->GetGameObject().ActiveSelf());
}

TEST(EnemyTemplates, EveryKindLoadsFromItsFileWithTheFlagsOfItsGroup) {
    // In place before the load, so that a file which loads with a mere warning also fails the
    // check for an empty log.
    engine::LogCapture log(engine::LogCapture::Echo::On, engine::LogLevel::Warning);
    engine::World world;
    const EnemyTemplateLibrary library = EnemyTemplateLibrary::Load(world.Assets());
    EXPECT_EQ(library.Count(), 58u);
    EXPECT_TRUE(log.Lines().empty());
    for (const EnumNameEntry<EnemyType>& kind : EnumNames<EnemyType>::entries) {
        if (kind.value == EnemyType::Undefined) {
            continue;
        }
        const EnemyTemplate* const found = library.Find(kind.value);
        ASSERT_NE(found, nullptr) << kind.name;
        const std::string name(kind.name);
        // The name gives the expected flags, and MiniBoss goes before Elite: a name holding both
        // must not be flagged elite. The word may stand anywhere, so MagnetEliteCorpo counts as
        // elite.
        const bool mini = name.find("MiniBoss") != std::string::npos;
        EXPECT_EQ(found->isMiniBoss, mini) << name;
        EXPECT_EQ(found->isElite, !mini && name.find("Elite") != std::string::npos) << name;
        EXPECT_GT(found->stats->maxHP, 0) << name;
        EXPECT_GT(found->stats->attackSpeed, 0.0f) << name;
    }
    EXPECT_TRUE(library.Find(EnemyType::JellyBoss)->isBoss);
    EXPECT_EQ(library.Find(EnemyType::Undefined), nullptr);
}

TEST(EnemyTemplates, AFileForAnotherKindOrWithAnUnknownNameIsRefused) {
    nlohmann::json bluo = {{"enemyType", "Bluo"},
                           {"template",
                            {{"isBoss", false},
                             {"isMiniBoss", false},
                             {"isElite", false},
                             {"damageType", "Melee"},
                             {"unavailableToKillByEvents", false},
                             {"damageable", "Enemy"},
                             {"colliderRadius", 0.3},
                             {"scale", 1.0},
                             {"sprite", "Bluo"}}},
                           {"stats",
                            {{"hiddenGoldAmount", 2},
                             {"deathType", "Blue"},
                             {"damage", 1},
                             {"attackSpeed", 1.0},
                             {"moveSpeed", 1.0},
                             {"maxHP", 5},
                             {"poofSize", 1.0},
                             {"experienceLootType", "Low"}}}};
    // The unchanged document has to load first, or the refusals below could come from some other
    // flaw in it.
    EXPECT_EQ(EnemyTemplateLibrary::FromJson(bluo, EnemyType::Bluo).stats->maxHP, 5);
    EXPECT_THROW(EnemyTemplateLibrary::FromJson(bluo, EnemyType::Greno), std::exception);
    nlohmann::json wrong = bluo;
    wrong["stats"]["deathType"] = "Teal";
    EXPECT_THROW(EnemyTemplateLibrary::FromJson(wrong, EnemyType::Bluo), std::exception);
    // Starts again from the sound document; with the bad death type still in it, the refusal would
    // say nothing about the radius.
    wrong = bluo;
    wrong["template"]["colliderRadius"] = 0.0;
    EXPECT_THROW(EnemyTemplateLibrary::FromJson(wrong, EnemyType::Bluo), std::exception);
}

} // namespace
