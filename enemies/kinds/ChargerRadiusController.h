#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace vexium {

class ChargerController;

// The charger's zone: the hero coming into it starts a charge.
class ChargerRadiusController : public engine::Component {
public:
    void SetChargerController(ChargerController& chargerController) {
        chargerController_.Reset(&chargerController);
    }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Ref<ChargerController> chargerController_;
};

} // namespace vexium
