/*
 * Turns --place-enemies and --enemy-effects into orders, and carries them out in a live run. The
 * routine begun in Start waits for the hero, gathers the channels, loot and spawner of the run,
 * builds a prefab for each order and hands every instance to Place. Place wires up the release,
 * initializes the enemy and remembers it in placedEnemies_. That list is what OnEnemyDied uses to
 * tell placed enemies from the others, and what GiveEffects walks through when effects were
 * ordered.
 */
#include "EnemyPlacement.h"

#include "core/channels/EventBossBar.h"
#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventWorldText.h"
#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "core/utilities/EnumExtensions.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyPrefabFactory.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "enemies/bosses/BossFenceEnemiesService.h"
#include "enemies/bosses/BossFenceService.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "enemies/events/EnemyDiedEvent.h"
#include "enemies/events/EnemyReleasedEvent.h"
#include "enemies/events/EnemySpawnedEvent.h"
#include "enemies/spawning/EnemySpawnSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "flow/GameManager.h"
#include "hero/HeroController.h"
#include "rewards/DroppableSpawnSystem.h"
#include "rewards/EnemyLootParts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <numbers>

namespace vexium_app {

namespace {

// Bounds one order's count as well as the sum of them: Bluo:150,EliteBluo:100 passes order by
// order and is then refused for its total of 250.
constexpr int kMostEnemies = 200;

// "Kind" or "Kind:count".
bool ParseOrder(const std::string& text, EnemyPlacementOrder& order, std::string& error) {
    // Without a colon, find gives npos and substr takes the whole text as the name, so a bare kind
    // needs no case of its own.
    const std::size_t colon = text.find(':');
    const std::string name = text.substr(0, colon);
    try {
        order.type = vexium::EnumExtensions::ParseEnum<vexium::EnemyType>(name);
    } catch (const std::exception&) {
        error = "--place-enemies: '" + name + "' is no enemy kind";
        return false;
    }
    // Undefined is a name of the enum, so parsing it can succeed; it needs its own refusal.
    if (order.type == vexium::EnemyType::Undefined) {
        error = "--place-enemies: Undefined is no enemy kind";
        return false;
    }
    order.count = 1;
    if (colon != std::string::npos) {
        const std::string count = text.substr(colon + 1);
        const auto [ptr, ec] = std::from_chars(count.data(), count.data() + count.size(), order.count);
        // The pointer must have reached the end, or "3x" would pass as 3. An empty count, as in
        // "Bluo:", and one too large for an int come back as an error code.
        if (ec != std::errc{} || ptr != count.data() + count.size() || order.count < 1 ||
            order.count > kMostEnemies) {
            error = "--place-enemies: the count of " + name + " must be 1 to " +
                    std::to_string(kMostEnemies) + ", not '" + count + "'";
            return false;
        }
    }
    return true;
}

bool ParseEffects(const std::string& value, std::vector<vexium::EffectType>& effects, std::string& error) {
    std::size_t start = 0;
    // The comparison includes the size so that a trailing comma still yields a last, empty name:
    // for "Flaming," the second pass starts at 8, the length of the text. That empty name goes to
    // ParseEnum like any other instead of being dropped.
    while (start <= value.size()) {
        const std::size_t comma = value.find(',', start);
        const std::string name =
            value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        try {
            effects.push_back(vexium::EnumExtensions::ParseEnum<vexium::EffectType>(name));
        } catch (const std::exception&) {
            error = "--enemy-effects: '" + name + "' is no status effect";
            return false;
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return true;
}

// The strength and seconds a power would give the effect.
struct EffectSending {
    float value;
    float duration;
};
// Waiver and BrainDerailleur share a negative strength, and Headshot pairs an infinite one with no
// duration. None leaves the switch and gets strength 0 for 1 second, as would a value without a
// case.
EffectSending DemonstrationSending(vexium::EffectType type) {
    switch (type) {
    case vexium::EffectType::Flaming:
        return {1.0f, 3.0f};
    case vexium::EffectType::Freeze:
        return {1.0f, 2.0f};
    case vexium::EffectType::BoneBreakerSlow:
        return {0.4f, 3.0f};
    case vexium::EffectType::SupremacySlow:
        return {0.3f, 3.0f};
    case vexium::EffectType::Headshot:
        return {std::numeric_limits<float>::infinity(), 0.0f};
    case vexium::EffectType::Waiver:
    case vexium::EffectType::BrainDerailleur:
        return {-1.0f, 2.0f};
    case vexium::EffectType::ToxicVenom:
        return {1.0f, 3.0f};
    case vexium::EffectType::ReloadTaserStun:
        return {2.0f, 1.5f};
    case vexium::EffectType::None:
        break;
    }
    return {0.0f, 1.0f};
}

} // namespace

EnemyPlacementParseResult ParseEnemyPlacement(const std::vector<std::string>& args) {
    EnemyPlacementParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--enemy-effects") {
            if (i + 1 >= args.size()) {
                result.error = "--enemy-effects needs a value";
                return result;
            }
            // The increment consumes the value here, so the loop does not meet it again as an
            // argument of its own. Effects from a repeated option are added to the earlier ones.
            if (!ParseEffects(args[++i], result.effects, result.error)) {
                return result;
            }
            continue;
        }
        if (args[i] != "--place-enemies") {
            result.rest.push_back(args[i]);
            continue;
        }
        if (i + 1 >= args.size()) {
            result.error = "--place-enemies needs a value";
            return result;
        }
        // The next argument is taken as the list whatever it looks like. Orders add up over
        // repeated options, and a bad item returns at once with the earlier orders still in the
        // result, so callers have to look at error before using orders.
        const std::string& value = args[++i];
        std::size_t start = 0;
        while (start <= value.size()) {
            const std::size_t comma = value.find(',', start);
            const std::string item =
                value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            EnemyPlacementOrder order;
            if (!ParseOrder(item, order, result.error)) {
                return result;
            }
            result.orders.push_back(order);
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
    }
    int total = 0;
    for (const EnemyPlacementOrder& order : result.orders) {
        total += order.count;
    }
    // This check and the next cannot both fail, so neither message overwrites the other: a total
    // above the limit needs orders, while the next check fails only when there are none.
    if (total > kMostEnemies) {
        result.error = "--place-enemies: at most " + std::to_string(kMostEnemies) + " enemies in all";
    }
    if (!result.effects.empty() && result.orders.empty()) {
        result.error = "--enemy-effects goes with --place-enemies";
    }
    return result;
}

std::string EnemyPlacementUsage() {
    return "  --place-enemies LIST place enemies round the hero once the run stands, e.g. Bluo:3,EliteBluo\n"
           "  --enemy-effects LIST give the placed enemies these status effects every few seconds, e.g. "
           "Flaming,Freeze\n";
}

void EnemyPlacement::Start() {
    // Registered before the placing routine starts, so the listener is already there when the
    // first placed enemy can die.
    vexium::PubSubService::RegisterListener<vexium::EnemyDiedEvent>(
        token_, [this](const vexium::EnemyDiedEvent& died) { OnEnemyDied(died); });
    StartRoutine(PlaceWhenTheRunStands());
}

void EnemyPlacement::OnDestroy() {
    // The action built here carries the same token as the registration in Start and a null
    // callback, as the lambda itself was not kept.
    vexium::PubSubService::UnregisterListener<vexium::EnemyDiedEvent>(
        vexium::PubSubService::ParametrizedAction<vexium::EnemyDiedEvent>(token_, nullptr));
}

engine::Routine EnemyPlacement::PlaceWhenTheRunStands() {
    // The wait covers the manager and the hero because both are dereferenced further down without
    // another check. No other wait lies between, so what was true here still holds there.
    co_await engine::WaitUntil([] {
        const vexium::GameManager* const manager = vexium::GameManager::I();
        return vexium::GameManager::GetGameStatus() && manager != nullptr && manager->Hero() != nullptr;
    });
    const vexium::EnemyTemplateLibrary library = vexium::EnemyTemplateLibrary::Load(GetWorld().Assets());
    // The run's own death channel and loot, so placed enemies drop their orbs and loot like any other.
    const std::vector<vexium::DroppableSpawnSystem*> spawnSystems =
        GetWorld().FindObjectsOfType<vexium::DroppableSpawnSystem>();
    // Null when the run has no drop system. The enemies then get a fresh death channel and a
    // prefab without loot parts, and placing goes on.
    const vexium::DroppableSpawnSystem* const loot = spawnSystems.empty() ? nullptr : spawnSystems.front();
    vexium::EnemyChannels channels;
    channels.enemyDied =
        loot != nullptr ? loot->EnemyDiedChannel() : std::make_shared<vexium::EventEnemyDied>();
    channels.eventWorldText = assets_ ? assets_->eventWorldText : std::make_shared<vexium::EventWorldText>();
    // A placed boss fills the HUD's boss bar as one of the waves would.
    channels.bossBarEvent =
        assets_ && assets_->bossBarEvent ? assets_->bossBarEvent : std::make_shared<vexium::EventBossBar>();
    channels.cameraShake = assets_ ? assets_->cameraShake : nullptr;
    // Shooters fire into the run's projectile pool; every enemy reads the run's hero and location.
    if (assets_) {
        channels.shootChannels = assets_->enemyShootChannels;
        channels.run = assets_->run;
    }

    // Divides the ring, so it has to be known before the first enemy is placed. A kind without a
    // template still counts here but takes no index, which leaves its share of the circle empty
    // after the last enemy.
    int total = 0;
    for (const EnemyPlacementOrder& order : orders_) {
        total += order.count;
    }
    const std::vector<vexium::EnemySpawnSystem*> spawners =
        GetWorld().FindObjectsOfType<vexium::EnemySpawnSystem>();
    spawner_.Reset(spawners.empty() ? nullptr : spawners.front());

    const engine::Vector3 centre = vexium::GameManager::I()->Hero()->GetTransform().Position();
    vexium::BossFenceService* const fences =
        vexium::ServicesContainer::GetService<vexium::BossFenceService>();
    vexium::BossFenceEnemiesService* const fenced =
        vexium::ServicesContainer::GetService<vexium::BossFenceEnemiesService>();
    engine::GameObject* const parent = GetWorld().Find("SpawnTransform");
    int index = 0;
    for (const EnemyPlacementOrder& order : orders_) {
        const vexium::EnemyTemplate* const found = library.Find(order.type);
        if (found == nullptr) {
            engine::Log::Error("vexium: no template to place " +
                               std::to_string(static_cast<int>(order.type)));
            continue;
        }
        // One prefab and one shared configuration serve the whole order; only the position differs
        // between its instances.
        const engine::Prefab prefab = vexium::EnemyPrefabFactory::Make(
            *found, channels, loot != nullptr ? vexium::EnemyLootParts(loot->EnemyLoot()) : nullptr);
        const auto entry =
            std::make_shared<const vexium::EnemyConfig>(vexium::EnemyConfig{order.type, 1, false});
        for (int i = 0; i < order.count; ++i, ++index) {
            // The index runs on across orders, so the kinds share one ring. With Bluo:3,EliteBluo
            // the total is 4 and the steps are a quarter turn: index 0 stands 2.4 to the right of
            // the hero, index 1 stands 2.4 above, and the EliteBluo at index 3 stands 2.4 below.
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(total);
            engine::Vector3 at{centre.x + RingRadius * std::cos(angle),
                               centre.y + RingRadius * std::sin(angle), 0.0f};
            // A fenced boss brings its fence as one of the waves would, and stands inside it.
            if (fences != nullptr && fenced != nullptr && fenced->InFenceSpawnPossible(*entry)) {
                fences->SpawnBossFence(order.type);
                fenced->AddFenceEnemy(order.type);
                // Replaces the ring position, but the index still advances, so a fenced boss
                // leaves its place on the ring free. The fence is spawned and the boss added to it
                // before a position inside is asked for.
                at = fences->GetInFenceSpawnPosition(order.type);
            }
            engine::GameObject& object =
                GetWorld().Instantiate(prefab, at, engine::Quaternion::Identity(),
                                       parent != nullptr ? &parent->GetTransform() : nullptr);
            Place(*object.GetComponent<vexium::EnemyController>(), entry);
        }
    }
    engine::Log::Info("vexium: placed " + std::to_string(placed_) + " enemies round the hero");
    // Started after the last enemy was placed, so the list the routine walks is complete and does
    // not grow under it.
    if (!effects_.empty()) {
        StartRoutine(GiveEffects());
    }
}

engine::Routine EnemyPlacement::GiveEffects() {
    while (true) {
        for (const engine::Ref<vexium::EnemyDamageable>& placed : placedEnemies_) {
            // The list keeps enemies that are gone. A reference can yield null, and an enemy that
            // was released stays as an inactive object; both are passed over, so the list needs no
            // tidying.
            vexium::EnemyDamageable* const damageable = placed.Get();
            vexium::EnemyController* const enemy =
                damageable != nullptr ? damageable->AttachedEnemyController() : nullptr;
            if (enemy == nullptr || !enemy->GetGameObject().ActiveInHierarchy()) {
                continue;
            }
            vexium::EnemyEffectsControl* const effects = enemy->GetComponent<vexium::EnemyEffectsControl>();
            if (effects == nullptr) {
                continue;
            }
            for (const vexium::EffectType type : effects_) {
                const EffectSending sending = DemonstrationSending(type);
                effects->AddEffect(type, sending.value, sending.duration);
            }
        }
        // The pause of 4 seconds is longer than the 3 seconds that the longest effect is given, so
        // a round does not overlap the one before it.
        co_await engine::WaitForSeconds(EffectsPeriod);
    }
}

void EnemyPlacement::Place(vexium::EnemyController& enemy, std::shared_ptr<const vexium::EnemyConfig> entry) {
    // As the spawner's pools do: a mega puddler brings its puddle where it appears, a puddler leaves
    // one where it goes.
    const engine::Ref<vexium::EnemySpawnSystem> spawner = spawner_;
    // Read now because entry is moved away further down. Without an entry the type falls back to
    // Bluo, which brings no puddle in either form.
    const vexium::EnemyType type = entry != nullptr ? entry->type : vexium::EnemyType::Bluo;
    if (type == vexium::EnemyType::MegaPuddler && spawner) {
        spawner->SpawnMegaPuddle(enemy.GetTransform().Position().XY());
    }
    const bool leavesPuddle = type == vexium::EnemyType::Puddler;
    // As a pool does: leave before switching the enemy off, so the release that raises reaches nobody.
    auto taken = std::make_shared<vexium::ListenerToken>(enemy);
    enemy.OnRelease.AddListener(
        *taken, [taken, spawner, leavesPuddle](vexium::EnemyController&, vexium::EnemyController& released) {
            released.OnRelease.RemoveListener(*taken);
            if (vexium::EnemySpawnSystem* const puddles = spawner.Get(); puddles != nullptr && leavesPuddle) {
                puddles->SpawnPuddle(released.GetTransform().Position().XY());
            }
            released.GetGameObject().SetActive(false);
            vexium::PubSubService::Publish(vexium::EnemyReleasedEvent(released));
        });
    // The enemy gets its information first and is initialized next, and only then is its spawning
    // announced, so listeners of that event meet an enemy that is set up.
    enemy.AttachedEnemyDamageable()->SetInformation(std::move(entry), false);
    enemy.InitializeEnemy(nullptr);
    vexium::PubSubService::Publish(vexium::EnemySpawnedEvent(enemy));
    // From here on a death is recognized as one of the placed enemies. The list holds the
    // damageable, not the controller, because that is what the death event carries.
    placedEnemies_.emplace_back(enemy.AttachedEnemyDamageable());
    ++placed_;
}

void EnemyPlacement::OnEnemyDied(const vexium::EnemyDiedEvent& died) {
    const vexium::EnemyDamageable* const enemy = died.DiedEnemyDamageable();
    // The location's waves die over the same bus; only the placed ones are counted here.
    if (enemy == nullptr ||
        std::find(placedEnemies_.begin(), placedEnemies_.end(), enemy) == placedEnemies_.end()) {
        return;
    }
    ++died_;
    // The damageable sits on a child object, so the name for the log comes from its parent. With
    // four enemies placed, the second death reads "(2 of 4)".
    engine::Log::Info(
        "vexium: a placed enemy died (" + std::to_string(died_) + " of " + std::to_string(placed_) + ")" +
        (enemy != nullptr ? ": " + enemy->GetTransform().Parent()->GetGameObject().Name() : ""));
}

} // namespace vexium_app
