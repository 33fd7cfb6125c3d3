/*
 * Builds the prefabs of the pickups. Each function pairs a name with a builder, and the builder
 * puts the picture, the pickup component and its channels on the root object it is given. The
 * builders hold their own copy of the channels, so they share ownership of them with the rest of
 * the game. Plain pickups and orbs get their sprite on the root through one helper, while the
 * chest and the lucky case also add a trigger box and child objects.
 */
#include "rewards/DroppableTemplates.h"

#include "core/physics/ColliderTags.h"
#include "core/physics/GamePhysicsLayers.h"
#include "core/utilities/EnumExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "rewards/ChestDroppable.h"
#include "rewards/CoinDroppable.h"
#include "rewards/HealthDroppable.h"
#include "rewards/LuckyTrainCaseControlDroppable.h"
#include "rewards/MagnetDroppable.h"
#include "rewards/ShardDroppable.h"
#include "rewards/VexiumDroppable.h"
#include "rewards/XpDroppable.h"

#include <string>

namespace vexium {

namespace {

// Pickups lie on the ground: above the floor, under the characters.
constexpr int kPickupOrder = -5;
// Side lengths of square pictures. The chest and the lucky case use theirs for the trigger box as
// well, so picture and box change size together.
constexpr float kPickupSize = 0.35f;
constexpr float kChestSize = 0.8f;
constexpr float kLuckyCaseSize = 0.7f;

// Adds a square sprite at the common pickup order. The lucky case does without this helper, as its
// sprite belongs to a child and has an order of its own.
engine::SpriteRenderer& Picture(engine::GameObject& root, const std::string& sprite, float size) {
    engine::SpriteRenderer& picture = root.AddComponent<engine::SpriteRenderer>(sprite);
    picture.SetSize({size, size});
    picture.SetSortingOrder(kPickupOrder);
    return picture;
}

float OrbSize(ExperienceLootType size) {
    switch (size) {
    case ExperienceLootType::Low:
        return 0.22f;
    case ExperienceLootType::Medium:
        return 0.3f;
    case ExperienceLootType::High:
        return 0.38f;
    }
    // Reached for a value outside the three sizes, which is then drawn as small as a Low orb.
    return 0.22f;
}

} // namespace

engine::Prefab DroppableTemplates::Coin(const DroppableChannels& channels) {
    // Captured by copy: the parameter is a reference that may be gone by the time the builder
    // runs, and the copied shared pointers keep the channels alive.
    return engine::Prefab("Coin", [channels](engine::GameObject& root) {
        Picture(root, "Coin", kPickupSize);
        root.AddComponent<CoinDroppable>().SetChannels(channels.gainCoins, channels.worldText);
    });
}

engine::Prefab DroppableTemplates::Health(const DroppableChannels& channels) {
    return engine::Prefab("Health", [channels](engine::GameObject& root) {
        Picture(root, "Health", kPickupSize);
        root.AddComponent<HealthDroppable>().SetGainHealthChannel(channels.gainHealth);
    });
}

engine::Prefab DroppableTemplates::Magnet() {
    return engine::Prefab("Magnet", [](engine::GameObject& root) {
        Picture(root, "Magnet", kPickupSize);
        root.AddComponent<MagnetDroppable>();
    });
}

engine::Prefab DroppableTemplates::Vexium(const DroppableChannels& channels) {
    return engine::Prefab("Vexium", [channels](engine::GameObject& root) {
        Picture(root, "Vexium", kPickupSize);
        root.AddComponent<VexiumDroppable>().SetWorldTextChannel(channels.worldText);
    });
}

engine::Prefab DroppableTemplates::Shard(const DroppableChannels& channels) {
    return engine::Prefab("Shard", [channels](engine::GameObject& root) {
        Picture(root, "Shard", kPickupSize);
        root.AddComponent<ShardDroppable>().SetWorldTextChannel(channels.worldText);
    });
}

engine::Prefab DroppableTemplates::Chest(const DroppableChannels& channels) {
    return engine::Prefab("Chest", [channels](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        root.SetTag(std::string(ColliderTags::Chest));
        root.SetLayer(GamePhysicsLayers::DroppableTouchable);
        Picture(root, "Chest", kChestSize);
        root.AddComponent<engine::BoxCollider2D>(engine::Vector2{kChestSize, kChestSize}).SetIsTrigger(true);
        ChestDroppable& chest = root.AddComponent<ChestDroppable>();
        chest.SetChestBreakChannel(channels.chestBreak);

        // A child of the chest, so it moves with it and can be switched on and off apart from the
        // chest's own picture.
        engine::GameObject& spotlight = world.CreateGameObject("Spotlight", &root.GetTransform());
        engine::SpriteRenderer& light = spotlight.AddComponent<engine::SpriteRenderer>("Spotlight");
        // 0.8 * 1.4 = 1.12, so the light shows as a rim of 0.16 on each side of the chest.
        light.SetSize({kChestSize * 1.4f, kChestSize * 1.4f});
        // Order -6, just under the chest's -5. At the same order the light could cover the chest.
        light.SetSortingOrder(kPickupOrder - 1);
        chest.SetSpotlightAnimator(spotlight.AddComponent<engine::Animator>());
        // The light starts hidden. The chest has been handed its animator by now, which is its way
        // to reach this object.
        spotlight.SetActive(false);
    });
}

engine::Prefab DroppableTemplates::LuckyTrainCase(const DroppableChannels& channels) {
    return engine::Prefab("LuckyCase", [channels](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        // On the chests' layer, which the enemies' hit boxes do not touch; only the hero opens it.
        root.SetLayer(GamePhysicsLayers::DroppableTouchable);
        root.AddComponent<engine::BoxCollider2D>(engine::Vector2{kLuckyCaseSize, kLuckyCaseSize})
            .SetIsTrigger(true);
        // Picture and animator sit on a child while the trigger box stays on the root, so
        // animating the model leaves the box alone.
        engine::GameObject& model = world.CreateGameObject("Model", &root.GetTransform());
        engine::SpriteRenderer& picture = model.AddComponent<engine::SpriteRenderer>("LuckyCase");
        picture.SetSize({kLuckyCaseSize, kLuckyCaseSize});
        // Order -4, one above the other pickups, so a case lying among coins or orbs is drawn over
        // them.
        picture.SetSortingOrder(kPickupOrder + 1);
        engine::Animator& animator = model.AddComponent<engine::Animator>();
        engine::GameObject& sparkles = world.CreateGameObject("LuckyCaseSparkles", &root.GetTransform());
        engine::ParticleSystem& particles = sparkles.AddComponent<engine::ParticleSystem>();
        particles.SetLoop(true);
        particles.SetEmissionRate(6.0f);
        particles.SetStartLifetime(0.8f);
        LuckyTrainCaseControlDroppable& luckyCase = root.AddComponent<LuckyTrainCaseControlDroppable>();
        // Both looks live on the children made above, so these must exist before the component is
        // wired.
        luckyCase.SetLooks(&animator, &particles);
        luckyCase.SetRunContext(channels.run);
    });
}

engine::Prefab DroppableTemplates::Orb(ExperienceLootType size, const DroppableChannels& channels) {
    // Serves as prefab name and sprite name alike, for example "XpLow". Renaming an entry of the
    // enum's name table therefore also changes the sprite that is looked up.
    const std::string name = "Xp" + EnumExtensions::NameOf(size);
    return engine::Prefab(name, [size, channels, name](engine::GameObject& root) {
        Picture(root, name, OrbSize(size));
        XpDroppable& orb = root.AddComponent<XpDroppable>();
        orb.SetExperienceLootType(size);
        orb.SetGainXpChannel(channels.gainXp);
        orb.SetRunContext(channels.run);
    });
}

} // namespace vexium
