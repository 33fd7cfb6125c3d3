/*
 * Picks a drop point by drawing a radius and an angle from the world's random generator and adding
 * that offset to the start point.
 */
#include "rewards/LootSpawnZoneRandomService.h"

#include "engine/core/World.h"

#include <cmath>
#include <numbers>

namespace vexium {

namespace {

constexpr float kMaxAngleDegrees = 359.9f;

} // namespace

engine::Vector2 LootSpawnZoneRandomService::GetRandomDropPosition(engine::Vector2 from) {
    const LocationLootRandomConfigSo defaults;
    const LocationLootRandomConfigSo& config =
        locationLootRandomConfig_ ? *locationLootRandomConfig_ : defaults;
    engine::Random& random = GetWorld().Rng();
    // Uniform over the radius, not the area, so drops crowd inwards: with radii 0.25 and 1, half
    // land within 0.625, which is about 35% of the ring.
    const float radius = random.Range(config.MinSpawnRadius(), config.DropLootRadius());
    const float angle = random.Range(0.0f, kMaxAngleDegrees) * std::numbers::pi_v<float> / 180.0f;
    return engine::Vector2{from.x + radius * std::cos(angle), from.y + radius * std::sin(angle)};
}

} // namespace vexium
