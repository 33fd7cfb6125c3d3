#pragma once

#include "core/channels/EventCameraShake.h"
#include "enemies/EnemyTemplate.h"
#include "flow/run/RunContext.h"

#include <memory>

namespace engine {
class Animator;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
} // namespace engine

namespace vexium {

class CreatureInitializeController;
class EnemyDamageable;
struct EnemyShootChannels;
class EnemyMovementController;
class EnemyStatsController;

// The parts a kind has beyond the common enemy: a boss's death sequence, and the walk and attacks
// of the kinds that have their own: the Bazooka, the shooters' firing cycles with their warning
// sign, Pablo's aura.
class EnemyKindParts {
public:
    // The common parts of the template they join.
    struct CommonParts {
        engine::GameObject& root;
        // The parts a kind adds that start each life join its order.
        CreatureInitializeController& initializer;
        engine::Rigidbody2D& body;
        EnemyStatsController& stats;
        EnemyDamageable& damageable;
        // The picture and its animator; their object is the art.
        engine::SpriteRenderer& picture;
        engine::Animator& animator;
        // The walking, when the kind has one.
        EnemyMovementController* movement = nullptr;
        // The channel the kind's attacks shake the camera over.
        std::shared_ptr<EventCameraShake> cameraShake;
        // What the shooting kinds fire over.
        const EnemyShootChannels* shootChannels = nullptr;
        // The run in progress, whose hero and location the kinds' parts read.
        std::shared_ptr<const RunContext> run = nullptr;
    };

    EnemyKindParts() = delete;

    // Every part the kind's file names, from the registry of parts.
    static void Add(const EnemyTemplate& enemyTemplate, const CommonParts& parts);

    // The ordinary kinds' parts, each from its section of the kind's file.
    static void AddBossDeath(const EnemyTemplate& enemyTemplate, const CommonParts& parts);
    static void AddCorpo(const EnemyTemplate& enemyTemplate, const CommonParts& parts);
    static void AddCharger(const EnemyTemplate& enemyTemplate, const CommonParts& parts);
    static void AddBobby(const EnemyTemplate& enemyTemplate, const CommonParts& parts);
    static void AddShooter(const EnemyTemplate& enemyTemplate, const CommonParts& parts);
    static void AddPablo(const EnemyTemplate& enemyTemplate, const CommonParts& parts);
};

} // namespace vexium
