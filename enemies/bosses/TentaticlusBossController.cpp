/*
 * Places the boss and its limbs round the location's centre and fires aimed shots on a timer.
 * Enabling starts two routines: PlaceOnLocation waits a frame, sets the position, builds the limb
 * pools if there are none and spawns the limbs, while AttackRoutine waits out the cooldown, aims
 * through UpdateDirection and shoots through SpawnProjectile. Limbs go back to their pools through
 * their OnRelease event, which fires when they are disabled. Disabling the boss or finishing the
 * game clears the pools.
 */
#include "enemies/bosses/TentaticlusBossController.h"

#include "core/utilities/QuaternionExtension.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/bosses/HimeraProjectileController.h"
#include "enemies/bosses/TentacleController.h"
#include "enemies/bosses/TentacleTailController.h"
#include "enemies/shared/LocationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "flow/run/RunLifecycle.h"
#include "hero/HeroController.h"
#include "weapons/ProjectilePoolSystem.h"

#include <algorithm>

namespace vexium {

namespace {

// A half turn about the vertical axis: the limb's mirror image.
const engine::Quaternion kMirrored = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);

// Builds a pool whose limbs hand themselves back: while a limb is out, the pool listens to its
// OnRelease, and the boss's damageable is passed on at every hand-out. The pool is first made with
// empty actions so that its address exists for onGet to capture; the finished actions are then
// assigned into the same object, so that address stays valid for as long as the unique_ptr holds
// it.
template <class T>
std::unique_ptr<engine::ObjectPool<T>>
LimbPool(engine::Component& boss, const engine::Prefab& prefab, const engine::Ref<engine::GameObject>& parent,
         const ListenerToken& token, const engine::Ref<EnemyDamageable>& damageable) {
    auto pool = std::make_unique<engine::ObjectPool<T>>(typename engine::ObjectPool<T>::Actions{});
    engine::ObjectPool<T>* const kept = pool.get();
    typename engine::ObjectPool<T>::Actions actions;
    engine::World* const world = &boss.GetWorld();
    actions.create = [world, prefab, parent]() -> T* {
        engine::GameObject& made = world->Instantiate(prefab, parent ? &parent->GetTransform() : nullptr);
        T* const limb = made.GetComponent<T>();
        if (limb == nullptr) {
            world->Destroy(made);
        }
        return limb;
    };
    actions.onGet = [kept, token, damageable](T& limb) {
        limb.OnRelease.AddListener(token, [kept](T&, T& released) { kept->Release(released); });
        limb.GetGameObject().SetActive(true);
        if (EnemyDamageable* const central = damageable.Get()) {
            limb.GetDamageable(*central);
        }
    };
    actions.onRelease = [token](T& limb) {
        // The listener goes before the limb is switched off. SetActive(false) on a limb that is
        // still active runs its OnDisable, which invokes OnRelease; with the listener in place the
        // same limb would be released a second time.
        limb.OnRelease.RemoveListener(token);
        limb.GetGameObject().SetActive(false);
    };
    actions.onDestroy = [world](T& limb) { world->Destroy(limb.GetGameObject()); };
    *pool = engine::ObjectPool<T>(std::move(actions));
    return pool;
}

} // namespace

void TentaticlusBossController::SetParts(Parts parts) {
    parts_ = std::move(parts);
    if (parts_.projectileStats) {
        projectileStats_ = parts_.projectileStats;
    }
}

std::vector<TentacleController*> TentaticlusBossController::Tentacles() const {
    std::vector<TentacleController*> out;
    for (const engine::Ref<TentacleController>& tentacle : tentacles_) {
        // Released limbs stay in tentacles_ until the next SpawnLimbs, so inactive and destroyed
        // ones are filtered out here.
        if (TentacleController* const live = tentacle.Get(); live != nullptr && live->IsActiveAndEnabled()) {
            out.push_back(live);
        }
    }
    return out;
}

void TentaticlusBossController::OnEnable() {
    RunLifecycle::Current().GameFinishedEvent.AddListener(this, &TentaticlusBossController::OnGameFinished);
    projectilesList_.clear();
    StartRoutine(PlaceOnLocation());
    StartRoutine(AttackRoutine());
}

void TentaticlusBossController::OnDisable() {
    RunLifecycle::Current().GameFinishedEvent.RemoveListener(this,
                                                             &TentaticlusBossController::OnGameFinished);
    ClearLimbPools();
    StopAllRoutines();
    // Shots still in flight stop where they are.
    for (const engine::Ref<HimeraProjectileController>& projectile : projectilesList_) {
        if (HimeraProjectileController* const live = projectile.Get()) {
            live->ProjectileAnimate();
        }
    }
}

void TentaticlusBossController::OnGameFinished() {
    ClearLimbPools();
}

void TentaticlusBossController::ClearLimbPools() {
    // The pools are first built a frame after enabling, so a boss disabled or a game finished
    // before that finds null here.
    if (tentaclePool_) {
        tentaclePool_->Clear();
    }
    if (tailPool_) {
        tailPool_->Clear();
    }
}

engine::Routine TentaticlusBossController::PlaceOnLocation() {
    // The pool places what it hands out after switching it on.
    co_await engine::NextFrame();
    const RunContext* const run = run_.get();
    const LocationController* const location = run != nullptr ? run->location.Get() : nullptr;
    locationCenter_.Reset(location != nullptr ? &location->GetGameObject() : nullptr);
    const engine::Vector3 centre = LocationCenter();
    // With the centre at (10, 5) and bossPoint (0, 3) the boss stands at (10, 8). Its z comes from
    // the centre, whereas the limbs are put at z = 0. Without a location the centre is the origin.
    GetTransform().SetPosition(centre + engine::Vector3{parts_.bossPoint.xNr, parts_.bossPoint.yNr, 0.0f});
    // Both pools are made together, so this one check covers the tail pool too; a later life
    // reuses them.
    if (!tentaclePool_) {
        InitializeLimbs();
    }
    SpawnLimbs();
}

engine::Vector3 TentaticlusBossController::LocationCenter() const {
    const engine::GameObject* const centre = locationCenter_.Get();
    return centre != nullptr ? centre->GetTransform().Position() : engine::Vector3{};
}

void TentaticlusBossController::InitializeLimbs() {
    releaseToken_ = ListenerToken(*this);
    tentaclePool_ = LimbPool<TentacleController>(*this, parts_.tentacleTemplate, parts_.spawnTransform,
                                                 releaseToken_, parts_.damageable);
    tailPool_ = LimbPool<TentacleTailController>(*this, parts_.tailTemplate, parts_.spawnTransform,
                                                 releaseToken_, parts_.damageable);
}

void TentaticlusBossController::SpawnLimbs() {
    // Limbs of an earlier life that are still out go back first.
    for (const engine::Ref<TentacleController>& tentacle : tentacles_) {
        if (TentacleController* const live = tentacle.Get(); live != nullptr && live->IsActiveAndEnabled()) {
            // Switching the limb off fires its OnRelease, which puts it back in the pool. This
            // comes before the spawning below so that the same limbs can be handed out again.
            live->GetGameObject().SetActive(false);
        }
    }
    tentacles_.clear();
    if (TentacleTailController* const live = tail_.Get(); live != nullptr && live->IsActiveAndEnabled()) {
        live->GetGameObject().SetActive(false);
    }
    tail_.Reset(nullptr);
    // Each life starts with an unmirrored tentacle, however many were spawned in the last one.
    alternator_ = false;
    const engine::Vector3 centre = LocationCenter();
    for (const SpawnPoints& point : parts_.tentaclePoints) {
        SpawnTentacle(centre.x + point.xNr, centre.y + point.yNr);
    }
    SpawnTail(centre.x + parts_.tailPoint.xNr, centre.y + parts_.tailPoint.yNr);
}

void TentaticlusBossController::SpawnTentacle(float x, float y) {
    TentacleController* const tentacle = tentaclePool_->Get();
    if (tentacle == nullptr) {
        return;
    }
    // Every second tentacle is the mirror image of the one before.
    tentacle->GetTransform().SetPositionAndRotation(engine::Vector3{x, y, 0.0f},
                                                    alternator_ ? kMirrored : engine::Quaternion::Identity());
    // Flipped only after a successful spawn, so a failed one does not leave two alike in a row:
    // the first and third stand plain, the second and fourth mirrored.
    alternator_ = !alternator_;
    tentacles_.emplace_back(tentacle);
}

void TentaticlusBossController::SpawnTail(float x, float y) {
    TentacleTailController* const tail = tailPool_->Get();
    if (tail == nullptr) {
        return;
    }
    tail->GetTransform().SetPositionAndRotation(engine::Vector3{x, y, 0.0f}, engine::Quaternion::Identity());
    tail_.Reset(tail);
}

engine::Routine TentaticlusBossController::AttackRoutine() {
    while (IsActiveAndEnabled()) {
        // The wait comes first, so the first shot falls one cooldown after enabling.
        co_await engine::WaitForSeconds(projectileStats_->attackCooldown);
        UpdateDirection();
        SpawnProjectile(position_, direction_, rotation_);
        if (engine::Animator* const animator = parts_.animator.Get()) {
            animator->SetTrigger(IsShooting);
        }
    }
}

void TentaticlusBossController::UpdateDirection() {
    const engine::GameObject* const spawn = parts_.projectileSpawn.Get();
    position_ = spawn != nullptr ? spawn->GetTransform().Position() : GetTransform().Position();
    const RunContext* const run = run_.get();
    const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    // Without a hero the shot keeps the last line.
    if (hero != nullptr) {
        // For a spawn point at (0, 0) and a hero at (3, -4) on the same z this gives (0.6, -0.8).
        direction_ = (hero->GetTransform().Position() - position_).Normalized();
    }
    rotation_ = QuaternionExtension::LookTowardsDirection2D(direction_.XY());
}

void TentaticlusBossController::SpawnProjectile(engine::Vector3 position, engine::Vector3 direction,
                                                engine::Quaternion rotation) {
    // Only the flight direction gets the random turn; the rotation passed on stays that of the
    // aimed line.
    const float spread = GetWorld().Rng().Range(0.0f, parts_.projectileSpread);
    const engine::Vector3 turned =
        engine::Quaternion::AngleAxis(spread, engine::Vector3::Forward()) * direction;
    ProjectilePoolSystem* const pools = run_ ? run_->pools.Get() : nullptr;
    if (pools == nullptr) {
        return;
    }
    EnemyProjectileBase* const shot =
        pools->SpawnHimeraProjectile(EnemyProjectileType::Tentaticlus, position, turned, rotation);
    // The cast gives null both for no shot and for a shot of another type; OnDisable reaches only
    // the shots kept here.
    if (auto* const himera = dynamic_cast<HimeraProjectileController*>(shot)) {
        projectilesList_.emplace_back(himera);
    }
}

} // namespace vexium
