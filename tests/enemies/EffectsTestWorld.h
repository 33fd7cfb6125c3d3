#pragma once

// The movement tests' run with the status-effect looks as they ship: the shared pools, the effect
// service with the shipped effect objects and materials, and ways to read an enemy's looks.

#include "enemies/MovementTestWorld.h"

#include "core/pooling/PoolingService.h"
#include "core/services/ServicesContainer.h"
#include "enemies/EnemyVisualPartsContainer.h"
#include "enemies/effects/EnemyEffectVisualAssets.h"
#include "enemies/effects/EnemyEffectsControlService.h"
#include "enemies/effects/EnemyEffectsControlVisual.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/WorldTextTemplate.h"

#include <gtest/gtest.h>

#include <optional>

namespace enemy_test {

class EffectsTestWorld : public MovementTestWorld {
protected:
    EffectsTestWorld() {
        // As the game does: the shipped pooling settings make the floating texts in advance.
        vexium::PoolingService::InitializePoolingService(world, {vexium::WorldTextTemplate()});
        const std::optional<vexium::EnemyEffectVisualAssets> looks =
            vexium::EnemyEffectVisualAssets::Load(world.Assets());
        EXPECT_TRUE(looks.has_value());
        engine::GameObject& object = world.CreateGameObject("EnemyEffectsControlService");
        effectService = &object.AddComponent<vexium::EnemyEffectsControlService>();
        if (looks) {
            effectService->SetContainers(looks->effectsContainer, looks->shaderEffectsContainer);
        }
        effectService->InitializeService();
        vexium::ServicesContainer::AddService(*effectService);
    }

    static vexium::EnemyEffectsControlVisual& Visual(vexium::EnemyController& enemy) {
        return *enemy.GetComponent<vexium::EnemyEffectsControlVisual>();
    }
    // The enemy's one sprite part.
    static engine::SpriteRenderer& Picture(vexium::EnemyController& enemy) {
        return *enemy.GetComponent<vexium::EnemyVisualPartsContainer>()->VisualParts().front().Get();
    }
    // Sends an effect and lets the next frame's update start it.
    void Apply(vexium::EnemyController& enemy, vexium::EffectType type, float value, float duration) {
        Effects(enemy).AddEffect(type, value, duration);
        Step();
    }

    vexium::EnemyEffectsControlService* effectService = nullptr;
};

} // namespace enemy_test
