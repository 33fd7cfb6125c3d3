#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "flow/run/RunContext.h"

#include <memory>

namespace engine {
class CircleCollider2D;
class Collider2D;
} // namespace engine

namespace vexium {

class MassBossController;

// The charge zone round Mass: the hero stepping in sets its jump going. Only the hero's collider
// (tag "Player") counts.
class MassBossChargeRadiusController : public engine::Component {
public:
    void SetMassBossController(MassBossController& controller) { massBossController_.Reset(&controller); }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Ref<MassBossController> massBossController_;
};

// The run zone round Mass: the hero getting out sets it running. Only the hero's collider (tag
// "Player") counts.
class MassBossRunRadiusController : public engine::Component {
public:
    void SetParts(MassBossController& controller, engine::CircleCollider2D& collider);

    // The run in progress, whose hero it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    // A hero already within the zone's radius when the zone first starts sets it running.
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Ref<MassBossController> massBossController_;
    engine::Ref<engine::CircleCollider2D> collider_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
