/*
 * Answers each revive event with one sweep around the hero. Initialisation looks up the hero
 * connection and subscribes; the handler then queries the physics world at the hero's current
 * position, copies the hits into references and kills them one by one. The subscription ends in
 * OnDestroy.
 */
#include "hero/HeroReviveService.h"

#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "enemies/shared/Damageable.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "hero/AugmentsGameConnectionsService.h"
#include "hero/HeroController.h"
#include "hero/HeroReviveEvent.h"

#include <array>

namespace vexium {

void HeroReviveService::InitializeService() {
    // Keeps a repeated call from registering the handler a second time.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    augmentsGameConnectionsService_ = ServicesContainer::GetService<AugmentsGameConnectionsService>();
    PubSubService::RegisterListener<HeroReviveEvent>(this, &HeroReviveService::OnHeroRevive);
}

void HeroReviveService::OnDestroy() {
    PubSubService::UnregisterListener<HeroReviveEvent>(this, &HeroReviveService::OnHeroRevive);
}

void HeroReviveService::OnHeroRevive() {
    const AugmentsGameConnectionsService* const connections = augmentsGameConnectionsService_.Get();
    // The hero is asked for at each event, not remembered from start-up; with no connection or no
    // active hero the event passes without effect.
    const HeroController* const hero = connections != nullptr ? connections->ActiveHeroController() : nullptr;
    if (hero == nullptr) {
        return;
    }
    const engine::Vector3 position = hero->GetTransform().Position();
    std::array<engine::Collider2D*, QueryBufferSize> buffer{};
    const std::vector<Damageable*> enemies = AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<Damageable>(
        GetWorld(), {position.x, position.y}, KillEnemiesRadius, buffer);
    // Kept as references: a death may take other enemies with it.
    std::vector<engine::Ref<Damageable>> targets(enemies.begin(), enemies.end());
    for (const engine::Ref<Damageable>& target : targets) {
        Damageable* const enemy = target.Get();
        // The null test has to come first: an earlier ApplyDeath in this loop may have emptied the
        // reference.
        if (enemy == nullptr || enemy->IsBoss() || enemy->IsMiniBoss() || enemy->IsElite() ||
            enemy->UnavailableToKillByEvents()) {
            continue;
        }
        enemy->ApplyDeath();
    }
}

} // namespace vexium
