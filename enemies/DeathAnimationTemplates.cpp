/*
 * Builds one poof prefab per colour and files it under that colour in the table handed to the
 * death spawn system. Make walks the colour names and lets PoofTemplate turn each into a named
 * prefab with a sprite, a poof component and an animator.
 */
#include "enemies/DeathAnimationTemplates.h"

#include "core/utilities/EnumExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <string>

namespace vexium {

namespace {

// World units at a poof size of 1.
constexpr float kPoofSize = 1.2f;
constexpr const char* kPoofLayer = "Effects";

engine::Prefab PoofTemplate(EnemyDeathType type) {
    const std::string name = "DeathAnimation_" + EnumExtensions::NameOf(type);
    // The builder captures its own copies of the type and name, so it can still run after
    // PoofTemplate has returned.
    return engine::Prefab(name, [type, name](engine::GameObject& root) {
        engine::SpriteRenderer& picture = root.AddComponent<engine::SpriteRenderer>(name);
        picture.SetSize(engine::Vector2{kPoofSize, kPoofSize});
        picture.SetSortingLayerName(kPoofLayer);
        DeathAnimation& animation = root.AddComponent<DeathAnimation>();
        animation.SetAttachedDeathAnimationType(type);
        animation.SetAnimator(&root.AddComponent<engine::Animator>());
    });
}

} // namespace

EnemyDeathSpawnSystem::Templates DeathAnimationTemplates::Make() {
    EnemyDeathSpawnSystem::Templates templates;
    for (const EnumNameEntry<EnemyDeathType>& colour : EnumNames<EnemyDeathType>::entries) {
        if (colour.value != EnemyDeathType::None) {
            templates.Set(colour.value, PoofTemplate(colour.value));
        }
    }
    return templates;
}

} // namespace vexium
