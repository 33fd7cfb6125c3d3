/*
 * Runs the short-lived mark that warns of an enemy. The template builds both looks hidden; Enable
 * stores the entry, shows one look and starts the wait; when the wait ends, the mark hides its
 * looks and raises OnRelease. The entry and its modifiers stay stored until the next Enable, so a
 * listener can still read them from the mark. Disabling the mark cuts the wait short without
 * raising the event.
 */
#include "enemies/spawning/EnemySpawnMark.h"

#include "core/utilities/SceneObjectHelpers.h"

#include "core/utilities/CustomUtilities.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/playback/AudioManager.h"
#include "online/platform/KCustomAnalytics.h"

#include <utility>

namespace vexium {

namespace {

// World units: the ordinary ring about an enemy's size, the boss ring about a boss's.
constexpr float kSimpleLookSize = 1.2f;
constexpr float kBossLookSize = 2.4f;
// Under the enemies, over the floor.
constexpr int kLookOrder = -5;

// Builds one square child sprite of the mark, its side given in world units. It starts inactive,
// so a fresh mark shows nothing until Enable picks a look.
engine::GameObject& Look(engine::GameObject& root, const char* name, const char* sprite, float size) {
    engine::GameObject& look = root.GetWorld().CreateGameObject(name, &root.GetTransform());
    engine::SpriteRenderer& renderer = look.AddComponent<engine::SpriteRenderer>(sprite);
    renderer.SetSize({size, size});
    renderer.SetSortingOrder(kLookOrder);
    look.SetActive(false);
    return look;
}

} // namespace

bool EnemySpawnMark::ShowsBossLook(EnemyType type) {
    using E = EnemyType;
    return CustomUtilities::In(type, {E::BazookaBoss,
                                      E::BossChimera,
                                      E::DividorBoss,
                                      E::MiniBossBazooka,
                                      E::MiniBossHimera,
                                      E::MiniBossDividor,
                                      E::MagnetMiniBossBazooka,
                                      E::MagnetMiniBossHimera,
                                      E::MagnetMiniBossDividor,
                                      E::Tentaticlus,
                                      E::BossVasiliy,
                                      E::MiniBossVasiliy,
                                      E::MagnetMiniBossVasiliy,
                                      E::MassBoss,
                                      E::BossBilly,
                                      E::BossDicker,
                                      E::MiniBossBilly,
                                      E::BossTreasureHunter,
                                      E::JellyBoss,
                                      E::JellyBeanMiniBoss});
}

// Kept apart from ShowsBossLook because neither list contains the other: mini-bosses get the big
// look without being final, while BluoBoss and CerberoBoss are final and keep the ordinary look.
bool EnemySpawnMark::IsFinalBoss(EnemyType type) {
    using E = EnemyType;
    return CustomUtilities::In(type, {E::BluoBoss, E::CerberoBoss, E::BazookaBoss, E::BossChimera,
                                      E::DividorBoss, E::Tentaticlus, E::BossVasiliy, E::MassBoss,
                                      E::BossBilly, E::BossDicker, E::BossTreasureHunter, E::JellyBoss});
}

engine::Prefab EnemySpawnMark::Template() {
    return engine::Prefab("EnemySpawnMark", [](engine::GameObject& root) {
        engine::GameObject& simple = Look(root, "Simple", "SpawnMark", kSimpleLookSize);
        engine::GameObject& boss = Look(root, "Boss", "SpawnMarkBoss", kBossLookSize);
        root.AddComponent<EnemySpawnMark>().SetLooks(simple, boss);
    });
}

void EnemySpawnMark::Enable(std::shared_ptr<const EnemyConfig> e,
                            std::shared_ptr<const LocationEnemiesParamsModifiers> enemyParamsModifiers) {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->EnemySpawnMarkFX();
    }
    enemyConfig_ = std::move(e);
    enemyParamsModifiers_ = std::move(enemyParamsModifiers);

    // Without an entry the kind is Undefined, which is in neither list: the ordinary look shows
    // and no final boss is reported.
    const EnemyType type = enemyConfig_ != nullptr ? enemyConfig_->type : EnemyType::Undefined;
    const bool bossLook = ShowsBossLook(type);
    // Both looks are set each time, so a mark used before for a boss does not keep that look for
    // an ordinary enemy.
    SetShown(boss_, bossLook);
    SetShown(simple_, !bossLook);
    if (IsFinalBoss(type)) {
        KCustomAnalytics::LocationFinalBossAppeared();
    }

    // A mark enabled again during its wait must drop the old wait, or two would run and each would
    // raise the release.
    StopRoutine(destroyRoutine_);
    destroyRoutine_ = StartRoutine(DestroyRoutine());
}

engine::Routine EnemySpawnMark::DestroyRoutine() {
    co_await engine::WaitForSeconds(ShowSeconds);
    // Cleared before the event: if a listener disables the mark in response, OnDisable finds no
    // handle to this routine, which is still running.
    destroyRoutine_ = {};
    HideLooks();
    OnRelease.Invoke(*this, *this);
}

void EnemySpawnMark::OnDisable() {
    HideLooks();
    StopRoutine(destroyRoutine_);
    destroyRoutine_ = {};
}

void EnemySpawnMark::HideLooks() {
    SetShown(simple_, false);
    SetShown(boss_, false);
}

} // namespace vexium
