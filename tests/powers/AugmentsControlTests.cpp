// The use loop: which ready powers it fires each frame, the single-use slot, and the activation of
// the augments that are in the run at its start and of those that join later.

#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "powers/augments/AugmentBase.h"
#include "powers/augments/AugmentSpawnProvider.h"
#include "powers/augments/AugmentSpawnService.h"
#include "powers/augments/AugmentsControl.h"
#include "powers/augments/AugmentsSpawnControl.h"
#include "rewards/AddActiveAugmentEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace vexium;

namespace {

// A power that is ready when told, and answers its use as told: at once, later, or never.
class ScriptedAugment : public AugmentBase {
public:
    enum class Answer { AtOnce, Later };

    void ActivateAugment() override { ++activations; }
    void DeactivateAugment() override {
        ++deactivations;
        // The journal is null unless a test sets it. Since it is shared, the names pushed here can
        // still be read once the augments are gone.
        if (journal) {
            journal->push_back(GetGameObject().Name());
        }
    }
    bool IsAugmentReady() override { return ready; }
    // The use is counted and the presence of a callback noted before any answer is given, so a
    // test can tell a use without a callback from no use at all. With `Later` the callback is kept
    // in `pending` and the test decides when, and with which result, the power finishes.
    void UseAugment(const std::function<void(bool)>& completeCallback) override {
        ++uses;
        hadCallback = static_cast<bool>(completeCallback);
        if (answer == Answer::AtOnce && completeCallback) {
            completeCallback(true);
        } else {
            // A use without a callback ends up here too, even with `AtOnce`, and leaves `pending`
            // empty. Calling an empty `std::function` throws, so the tests assert `pending` before
            // they call it.
            pending = completeCallback;
        }
    }

    bool ready = false;
    Answer answer = Answer::AtOnce;
    int activations = 0;
    int deactivations = 0;
    int uses = 0;
    bool hadCallback = false;
    std::function<void(bool)> pending;
    // Outlives the augment: the names of the deactivated ones.
    std::shared_ptr<std::vector<std::string>> journal;
};

// The usage type is captured by value because the builder runs after this function has returned.
// The index goes into the name only, so index 0 gives "Scripted0", which is what the journal
// records on deactivation.
engine::Prefab ScriptedTemplate(AugmentUsageType usage, int index) {
    return engine::Prefab("Scripted" + std::to_string(index), [usage](engine::GameObject& root) {
        ScriptedAugment& augment = root.AddComponent<ScriptedAugment>();
        augment.SetAugmentUsageType(usage);
        root.AddComponent<AugmentSpawnProvider>().SetAugmentBase(augment);
    });
}

// A hero stand-in with the spawn control and the loop; augments join through the run's event.
class UseLoop : public ::testing::Test {
protected:
    // The usage types of the spawn table: Ricochet, Magnet, Shield, Waiver take them in that order.
    void Build(const std::vector<AugmentUsageType>& usages) {
        using Table = AugmentSpawnContainerSo::SpawnDictionary;
        std::vector<Table::KeyValuePair> entries;
        // `kTypes` has four entries and is indexed without a check, so a test may pass at most
        // four usage types. The position ties everything together: usage `i` goes to `kTypes[i]`
        // and to the template named "Scripted" plus `i`.
        for (std::size_t i = 0; i < usages.size(); ++i) {
            entries.emplace_back(kTypes[i], std::make_shared<const AugmentSpawnTemplateSo>(
                                                kTypes[i], ScriptedTemplate(usages[i], static_cast<int>(i))));
        }
        // The bus and the services container are static and outlive a world. They are emptied
        // first because Build can run more than once in a test, and listeners or services of the
        // previous world must not be reached from the new one.
        PubSubService::Clear();
        ServicesContainer::Clear();
        // The assignment makes the new world before it releases the old one. References from an
        // earlier Build, and the old `spawn` and `loop`, are dead from here on, so each Build
        // needs its augments joined again.
        world_ = std::make_unique<engine::World>();
        engine::World& world = *world_;
        AugmentSpawnService& service = world.CreateGameObject("Services").AddComponent<AugmentSpawnService>();
        service.SetAugmentSpawnContainer(
            std::make_shared<const AugmentSpawnContainerSo>(Table(std::move(entries))));
        service.InitializeService();
        ServicesContainer::AddService(service);
        engine::GameObject& hero = world.CreateGameObject("Hero");
        spawn = &hero.AddComponent<AugmentsSpawnControl>();
        // The augments' parent is a child of the hero, so destroying the hero takes the spawned
        // augments with it. The last test relies on this.
        spawn->SetAugmentsParentTransform(
            world.CreateGameObject("Augments", &hero.GetTransform()).GetTransform());
        // The loop is added but not initialised. Each test calls Initialize itself, so it can join
        // powers or set their readiness before the loop's first check.
        loop = &hero.AddComponent<AugmentsControl>();
        spawn->InitializeAugments();
    }
    // The augment is read back straight after the event, which works only because the spawn
    // control has created it by the time Publish returns. The index must be one that Build filled:
    // for any other there is no ScriptedAugment to return, and the cast result is dereferenced
    // unchecked.
    ScriptedAugment& Join(int index) {
        PubSubService::Publish(AddActiveAugmentEvent(kTypes[static_cast<std::size_t>(index)]));
        return *dynamic_cast<ScriptedAugment*>(spawn->Augment(kTypes[static_cast<std::size_t>(index)]));
    }
    void Frame() { world_->Step(1.0 / 60.0); }

    static constexpr AugmentType kTypes[] = {AugmentType::Ricochet, AugmentType::Magnet, AugmentType::Shield,
                                             AugmentType::Waiver};
    std::unique_ptr<engine::World> world_;
    // Both point to components owned by `world_`. They are valid only after Build and until the
    // hero is destroyed.
    AugmentsSpawnControl* spawn = nullptr;
    AugmentsControl* loop = nullptr;
};

TEST_F(UseLoop, ActivatesEachAugmentOnceWhetherInTheRunAtTheStartOrJoiningLater) {
    Build({AugmentUsageType::Constant, AugmentUsageType::Constant});
    ScriptedAugment& early = Join(0);
    EXPECT_EQ(early.activations, 0) << "nothing is activated before the loop starts";
    loop->Initialize(*spawn);
    // The second call is deliberate: initialising the loop again must not activate an augment that
    // is already active.
    loop->Initialize(*spawn);
    EXPECT_EQ(early.activations, 1);
    Frame();
    EXPECT_EQ(early.uses, 0) << "not ready";

    ScriptedAugment& late = Join(1);
    // No frame has run since Join, so a late augment is activated as part of joining and not by
    // the next check.
    EXPECT_EQ(late.activations, 1);
    late.ready = true;
    Frame();
    EXPECT_EQ(late.uses, 1);
    EXPECT_FALSE(late.hadCallback) << "a power that is not single-use gets no callback";
    Frame();
    EXPECT_EQ(late.uses, 2) << "fired on every frame it is ready";
    EXPECT_EQ(early.activations, 1);
}

TEST_F(UseLoop, TheFirstCheckIsAtTheStartAndAnEmptyRunDoesNothing) {
    Build({AugmentUsageType::ParallelUse});
    loop->Initialize(*spawn);
    Frame();
    Frame();
    EXPECT_FALSE(loop->SingleUseSlotTaken());

    ScriptedAugment& power = Join(0);
    power.ready = true;
    // Joining a running loop activates the power but does not fire it. The use comes with the next
    // frame's check.
    EXPECT_EQ(power.uses, 0);
    Frame();
    EXPECT_EQ(power.uses, 1);
}

// Two single-use powers ready together, the first answering at once or later, with a parallel power
// beside them.
TEST_F(UseLoop, TheSingleUseSlotHoldsOnePowerUntilItCallsBack) {
    struct Case {
        const char* name;
        ScriptedAugment::Answer firstAnswers;
        // The second power gets 1 use when the first frees the slot inside its own use, because
        // the same pass then goes on to the second. It gets 0 when the first keeps the slot.
        int secondUsesInTheFirstFrame;
    };
    for (const Case& c : {Case{"answers inside its use", ScriptedAugment::Answer::AtOnce, 1},
                          Case{"answers on a later frame", ScriptedAugment::Answer::Later, 0}}) {
        SCOPED_TRACE(c.name);
        Build({AugmentUsageType::SingleUse, AugmentUsageType::SingleUse, AugmentUsageType::Constant});
        ScriptedAugment& first = Join(0);
        ScriptedAugment& second = Join(1);
        ScriptedAugment& parallel = Join(2);
        first.answer = c.firstAnswers;
        second.answer = ScriptedAugment::Answer::Later;
        // Readiness is set before Initialize because Initialize makes the first check itself: the
        // uses counted below happen without any Frame.
        first.ready = second.ready = parallel.ready = true;
        loop->Initialize(*spawn);
        EXPECT_EQ(first.uses, 1);
        EXPECT_TRUE(first.hadCallback);
        EXPECT_EQ(second.uses, c.secondUsesInTheFirstFrame);
        EXPECT_EQ(parallel.uses, 1) << "a parallel power fires whatever the slot holds";
        // The first power is checked before the second, so if it stayed ready it would take the
        // slot again as soon as its callback freed it, and the second would never get its turn.
        first.ready = false;

        Frame();
        const int secondBefore = second.uses;
        if (c.firstAnswers == ScriptedAugment::Answer::Later) {
            EXPECT_EQ(second.uses, 0) << "the slot is still taken";
            ASSERT_TRUE(first.pending);
            // A false answer frees the slot just as a true one does: what counts is that the power
            // has finished, not whether it succeeded.
            first.pending(false);
            Frame();
            EXPECT_EQ(second.uses, 1) << "fires on the first check after the slot is freed";
        } else {
            EXPECT_EQ(second.uses, secondBefore) << "waits for its own callback";
        }
        // Both cases meet here, with the second power holding the slot and its callback waiting in
        // `pending`.
        EXPECT_TRUE(loop->SingleUseSlotTaken());
        ASSERT_TRUE(second.pending);
        second.pending(true);
        EXPECT_FALSE(loop->SingleUseSlotTaken());
    }
}

TEST_F(UseLoop, DestroyingTheHeroDeactivatesEveryAugmentBeforeItGoesAndALateCallbackIsHarmless) {
    Build({AugmentUsageType::SingleUse, AugmentUsageType::Constant});
    ScriptedAugment& single = Join(0);
    ScriptedAugment& constant = Join(1);
    const auto journal = std::make_shared<std::vector<std::string>>();
    single.journal = constant.journal = journal;
    single.answer = ScriptedAugment::Answer::Later;
    single.ready = true;
    loop->Initialize(*spawn);
    ASSERT_TRUE(single.pending);
    // The callback is copied out because `pending` is a member of the augment and is destroyed
    // with it.
    const std::function<void(bool)> callback = single.pending;
    const engine::Ref<ScriptedAugment> singleRef(single);
    const engine::Ref<ScriptedAugment> constantRef(constant);

    world_->Destroy(spawn->GetGameObject());
    Frame();
    EXPECT_EQ(*journal, std::vector<std::string>({"Scripted0", "Scripted1"})) << "in map order";
    EXPECT_FALSE(singleRef) << "the augment objects are destroyed with the hero";
    EXPECT_FALSE(constantRef);
    // The hero that carried the loop is gone, so this late answer has no slot left to free. There
    // is nothing to check afterwards: the test passes if the call returns normally.
    callback(true);
}

} // namespace
