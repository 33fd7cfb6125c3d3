/*
 * Scatters bonus loot at three moments of a run: shortly after the start around the hero, after
 * the last living mini-boss is gone, and after the boss is gone. Run events and boss reports
 * arrive through listeners held between OnEnable and OnDisable, and start delayed routines whose
 * handles are kept so that they can be replaced or stopped. A boss or mini-boss burst is paired
 * with a screen flash that runs as its own routine. Drop points come from GetRandomPosition;
 * counts come from the settings, except for the mini-boss orbs, which depend on the current level.
 */
#include "rewards/DroppableRepartisationController.h"

#include "core/events/PubSubService.h"
#include "core/physics/GamePhysicsLayers.h"
#include "core/services/ServicesContainer.h"
#include "core/utilities/CustomUtilities.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "flow/run/RunLifecycle.h"
#include "hero/HeroController.h"
#include "rewards/LevelUpController.h"
#include "rewards/LootSpawnService.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vexium {

namespace {

engine::Vector2 Flat(engine::Vector3 position) {
    return {position.x, position.y};
}

// A missing table or entry gives 0, which MiniBossOrbCount turns into no orbs.
int OrbValue(const ExperienceValuesConfigurationSo* config, ExperienceLootType type) {
    return config != nullptr && config->ContainsKey(type) ? (*config)[type] : 0;
}

} // namespace

// Turns a share of the current level's experience cost into a number of orbs. The cost is the
// level times the factor of its part of the curve, and the quotient is rounded down: a worth of
// 100 at 30 per orb gives 3.33, so 3 orbs.
int DroppableRepartisationController::MiniBossOrbCount(const DroppableRepartisationSystemSO& so,
                                                       const LevelUpSO& curve, int level, int highXpValue) {
    const int factor =
        level <= LevelUpSO::LastLevelOfFirstStep ? curve.FirstTenLevels() : curve.FromTenAndAhead();
    const float worth = so.LevelUps() * static_cast<float>(level * factor);
    const double perOrb = static_cast<double>(highXpValue) / static_cast<double>(HighXpShare);
    const double count = static_cast<double>(worth) / perOrb;
    // An orb value of 0 makes the division give infinity or NaN; both end here as no orbs, as does
    // a negative count.
    if (!std::isfinite(count) || count <= 0.0) {
        return 0;
    }
    // Capped before the cast, because converting a double too large for an int is undefined
    // behaviour.
    return count >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                         : static_cast<int>(count);
}

const DroppableRepartisationSystemSO& DroppableRepartisationController::Config() const {
    // Static, so the returned reference stays valid when there is no settings asset.
    static const DroppableRepartisationSystemSO defaults;
    return scene_.droppableSO ? *scene_.droppableSO : defaults;
}

void DroppableRepartisationController::OnEnable() {
    PubSubService::RegisterListener<EventBossSpawned>(this,
                                                      &DroppableRepartisationController::CheckForChanges);
    RunLifecycle::Current().GameStartEvent.AddListener(this, &DroppableRepartisationController::OnGameStart);
    RunLifecycle::Current().GameFinishedEvent.AddListener(this,
                                                          &DroppableRepartisationController::OnGameFinished);
    const TransitionScreen* const flash = scene_.whiteBoom.Get();
    // ScreenBoom waits this long from the start of the fade-in, so the time covers the transition
    // itself plus the extra hold. This and the two orb values are read once per enable; a later
    // change to their sources is not seen until the next one.
    duration_ = (flash != nullptr ? flash->TransitionDuration() : 0.0f) + FlashExtraSeconds;
    highXpValue_ = OrbValue(scene_.xpConfig.get(), ExperienceLootType::High);
    lowXpValue_ = OrbValue(scene_.xpConfig.get(), ExperienceLootType::Low);
}

void DroppableRepartisationController::Start() {
    // If the service is missing, the spawning methods find null and return without dropping
    // anything.
    lootSpawnService_ = ServicesContainer::GetService<LootSpawnService>();
}

void DroppableRepartisationController::OnDisable() {
    // The removals mirror the registrations in OnEnable; a listener added there needs its
    // counterpart here, or it would still be called while the component is disabled.
    PubSubService::UnregisterListener<EventBossSpawned>(this,
                                                        &DroppableRepartisationController::CheckForChanges);
    RunLifecycle::Current().GameStartEvent.RemoveListener(this,
                                                          &DroppableRepartisationController::OnGameStart);
    RunLifecycle::Current().GameFinishedEvent.RemoveListener(
        this, &DroppableRepartisationController::OnGameFinished);
    miniBosses_.clear();
}

void DroppableRepartisationController::OnGameStart() {
    // The living mini-bosses are those of this run: one that was still alive when the last run
    // ended must not hold back this run's burst.
    miniBosses_.clear();
    // A start spawn still waiting is replaced, so two starts in quick succession give one set of
    // orbs.
    CustomUtilities::DeactivateRoutine(*this, startRoutine_);
    startRoutine_ = StartRoutine(DelayedSpawn());
}

void DroppableRepartisationController::OnGameFinished() {
    miniBosses_.clear();
    // Stops whatever is still waiting, so no loot from this run drops after its end.
    for (engine::RoutineHandle* const routine :
         {&startRoutine_, &spreadLootRoutine_, &spreadAccordingLoot_, &screenBloomRoutine_}) {
        CustomUtilities::DeactivateRoutine(*this, *routine);
    }
    // Stopping the flash routine also cancels the fade-out it would have done after its wait, so a
    // screen still lit is faded out here.
    if (TransitionScreen* const flash = scene_.whiteBoom.Get(); flash != nullptr && flash->IsFadingIn()) {
        flash->ScreenFade(0.0f);
    }
}

engine::Routine DroppableRepartisationController::DelayedSpawn() {
    co_await engine::WaitForSeconds(StartDelay);
    // The handle is cleared once the wait is over, so a later deactivation does not act on a
    // routine that has already done its work.
    startRoutine_ = {};
    SpawnXpInCenter();
}

void DroppableRepartisationController::SpawnXpInCenter() {
    LootSpawnService* const loot = lootSpawnService_.Get();
    const RunContext* const run = run_.get();
    const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    if (loot == nullptr || hero == nullptr) {
        return;
    }
    const engine::Vector3 h = hero->GetTransform().Position();
    // ShardsStart is used here as the number of low-value experience orbs; each gets its own
    // random point around the hero.
    for (int i = 0; i < Config().ShardsStart(); ++i) {
        loot->SpawnXp(Flat(GetRandomPosition(h)), lowXpValue_, false);
    }
}

void DroppableRepartisationController::CheckForChanges(const EventBossSpawned& e) {
    engine::GameObject* const boss = e.Boss();
    const engine::Vector3 p = boss != nullptr ? boss->GetTransform().Position() : engine::Vector3{};
    // For the boss only the report of its end matters. Mini-boss reports are handled below, where
    // spawns and ends are both tracked.
    if (e.BossTrigger()) {
        if (e.IsSpawned()) {
            return;
        }
        RestartFlash();
        CustomUtilities::DeactivateRoutine(*this, spreadLootRoutine_);
        spreadLootRoutine_ = StartRoutine(SpreadBossLoot(p));
        return;
    }
    if (e.IsSpawned()) {
        // A mini-boss reported twice is kept once.
        if (boss != nullptr && std::none_of(miniBosses_.begin(), miniBosses_.end(),
                                            [boss](const auto& known) { return known.Get() == boss; })) {
            miniBosses_.emplace_back(boss);
        }
        return;
    }
    // References whose object no longer exists are dropped too, so a mini-boss destroyed without a
    // report does not hold back the burst. With A and B alive, the end of A leaves B and nothing
    // drops; the end of B empties the list and starts the burst where B was.
    std::erase_if(miniBosses_,
                  [boss](const auto& known) { return known.Get() == nullptr || known.Get() == boss; });
    if (miniBosses_.empty()) {
        CustomUtilities::DeactivateRoutine(*this, spreadAccordingLoot_);
        spreadAccordingLoot_ = StartRoutine(SpreadAccordingLoot(p));
        RestartFlash();
    }
}

void DroppableRepartisationController::RestartFlash() {
    // The earlier flash routine is stopped first, or its pending fade-out would cut the new flash
    // short.
    CustomUtilities::DeactivateRoutine(*this, screenBloomRoutine_);
    screenBloomRoutine_ = StartRoutine(ScreenBoom());
}

engine::Routine DroppableRepartisationController::ScreenBoom() {
    TransitionScreen* const flash = scene_.whiteBoom.Get();
    if (flash == nullptr) {
        co_return;
    }
    // Held as a Ref across the wait, since the screen may be destroyed meanwhile and the raw
    // pointer would then dangle.
    const engine::Ref<TransitionScreen> held(*flash);
    // A flash still showing is held for the full time again: asked for once more, the screen would
    // take the call for the way back and fade out at once.
    if (!flash->IsFadingIn()) {
        flash->ScreenFade(Config().ScreenBoomOpacity());
    }
    co_await engine::WaitForSeconds(duration_);
    screenBloomRoutine_ = {};
    if (TransitionScreen* const live = held.Get()) {
        live->ScreenFade(0.0f);
    }
}

// The position is taken by value because the routine outlives the call that starts it; a reference
// to the caller's local would dangle after the first wait.
engine::Routine DroppableRepartisationController::SpreadAccordingLoot(engine::Vector3 p) {
    co_await engine::WaitForSeconds(BurstDelay);
    spreadAccordingLoot_ = {};
    LootSpawnService* const loot = lootSpawnService_.Get();
    if (loot == nullptr) {
        co_return;
    }
    loot->SpawnMagnet(Flat(p));
    const LevelUpController* const bar = scene_.levelUpController.Get();
    // Read after the delay, so a level gained during it counts. Without a level bar the orbs are
    // worked out for level 1.
    const int level = bar != nullptr ? bar->CurrentLevel() : 1;
    const LevelUpSO curve = scene_.levelUpStats ? *scene_.levelUpStats : LevelUpSO();
    const int orbs = MiniBossOrbCount(Config(), curve, level, highXpValue_);
    for (int i = 0; i < orbs; ++i) {
        loot->SpawnXp(Flat(GetRandomPosition(p)), highXpValue_, false);
    }
    for (int i = 0; i < Config().ShardsMiniboss(); ++i) {
        loot->SpawnShards(Flat(GetRandomPosition(p)), Config().ShardsMinibossAmount());
    }
}

// Same delay as the mini-boss burst, but it drops shards only, with no magnet or experience orbs.
engine::Routine DroppableRepartisationController::SpreadBossLoot(engine::Vector3 p) {
    co_await engine::WaitForSeconds(BurstDelay);
    spreadLootRoutine_ = {};
    LootSpawnService* const loot = lootSpawnService_.Get();
    if (loot == nullptr) {
        co_return;
    }
    for (int i = 0; i < Config().ShardsBoss(); ++i) {
        loot->SpawnShards(Flat(GetRandomPosition(p)), Config().ShardsBossAmount());
    }
}

// Picks a random point on a one-unit grid around the position that is clear of obstacles. The end
// offset is exclusive: bounds of -2 and 3, for instance, would give five steps a side and 25
// candidates. Earlier picks are not remembered, so two drops may share a point.
engine::Vector3 DroppableRepartisationController::GetRandomPosition(engine::Vector3 position) {
    constexpr int kSide = OffsetEnd - OffsetMin;
    std::vector<engine::Vector2> candidates;
    candidates.reserve(static_cast<std::size_t>(kSide * kSide));
    for (int dx = OffsetMin; dx < OffsetEnd; ++dx) {
        for (int dy = OffsetMin; dy < OffsetEnd; ++dy) {
            candidates.push_back({position.x + static_cast<float>(dx), position.y + static_cast<float>(dy)});
        }
    }
    engine::World& world = GetWorld();
    // Shuffling first and taking the first free point gives a random choice among the free ones
    // without testing them all.
    CustomUtilities::Shuffle(candidates, world.Rng());
    engine::PhysicsSystem& physics = world.System<engine::PhysicsSystem>();
    const engine::LayerMask obstacles = physics.GetMask({GamePhysicsLayers::ObstacleName});
    for (const engine::Vector2 candidate : candidates) {
        if (physics.OverlapCircle(candidate, FreePointRadius, obstacles) == nullptr) {
            // The obstacle test is planar; the depth is passed through from the given position.
            return {candidate.x, candidate.y, position.z};
        }
    }
    // Reached when all candidates are blocked: the drop goes to the hero, or to the centre itself
    // when there is no hero.
    return HeroPosition(position);
}

engine::Vector3 DroppableRepartisationController::HeroPosition(engine::Vector3 fallback) const {
    const RunContext* const run = run_.get();
    const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    return hero != nullptr ? hero->GetTransform().Position() : fallback;
}

} // namespace vexium
