/*
 * Turns the hero's crossings of two trigger zones into range flags and attack starts on a
 * MassBossController. Entering the charge zone sets its flag and leaving clears it; the run zone's
 * triggers work the other way round, setting the flag on leaving. Both zones ask IsCharging before
 * they start anything, so neither starts a charge or a run over a charge under way.
 */
#include "enemies/bosses/MassBossZones.h"

#include "core/physics/ColliderTags.h"
#include "enemies/bosses/MassBossController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "hero/HeroController.h"

namespace vexium {

namespace {

bool IsHero(const engine::Collider2D& other) {
    return other.GetGameObject().Tag() == ColliderTags::Player;
}

} // namespace

void MassBossChargeRadiusController::OnTriggerEnter2D(engine::Collider2D& other) {
    MassBossController* const mass = massBossController_.Get();
    if (mass == nullptr || !IsHero(other)) {
        return;
    }
    // The flag is set even during a charge; only the start is held back, so the record of the
    // hero's place stays up to date.
    mass->isInChargeRange = true;
    if (!mass->IsCharging()) {
        mass->StartMassCharge();
    }
}

void MassBossChargeRadiusController::OnTriggerExit2D(engine::Collider2D& other) {
    if (MassBossController* const mass = massBossController_.Get(); mass != nullptr && IsHero(other)) {
        // Leaving only clears the flag; a charge already started is not stopped here.
        mass->isInChargeRange = false;
    }
}

void MassBossRunRadiusController::SetParts(MassBossController& controller,
                                           engine::CircleCollider2D& collider) {
    massBossController_.Reset(&controller);
    collider_.Reset(&collider);
}

void MassBossRunRadiusController::Start() {
    MassBossController* const mass = massBossController_.Get();
    const engine::CircleCollider2D* const collider = collider_.Get();
    const RunContext* const run = run_.get();
    const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    if (mass == nullptr || collider == nullptr || hero == nullptr) {
        return;
    }
    const engine::Vector2 apart = GetTransform().Position().XY() - hero->GetTransform().Position().XY();
    // Distance between the two positions, edge included: with the zone at (0, 0) and the hero at
    // (3, 4) it is 5, which passes for a radius of 5 and fails for 4.9.
    if (apart.Magnitude() <= collider->Radius()) {
        mass->isInRunRange = true;
        if (!mass->IsCharging()) {
            mass->StartMassRun();
        }
    }
}

void MassBossRunRadiusController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (MassBossController* const mass = massBossController_.Get(); mass != nullptr && IsHero(other)) {
        mass->isInRunRange = false;
    }
}

void MassBossRunRadiusController::OnTriggerExit2D(engine::Collider2D& other) {
    MassBossController* const mass = massBossController_.Get();
    if (mass == nullptr || !IsHero(other)) {
        return;
    }
    mass->isInRunRange = true;
    if (!mass->IsCharging()) {
        mass->StartMassRun();
    }
}

} // namespace vexium
