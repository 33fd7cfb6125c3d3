#pragma once

#include "core/channels/ArtyShootEvent.h"
#include "core/channels/CraigShootEvent.h"
#include "core/channels/DefinedShootEvent.h"
#include "core/channels/JellybeanShootEvent.h"
#include "core/channels/PolicemanShootEvent.h"

#include <memory>

namespace vexium {

// The shoot channels of the ordinary shooters, which the projectile pool listens to.
struct EnemyShootChannels {
    std::shared_ptr<ArtyShootEvent> artyShoot;
    std::shared_ptr<CraigShootEvent> craigShoot;
    std::shared_ptr<JellybeanShootEvent> jellybeanShoot;
    std::shared_ptr<PolicemanShootEvent> policemanShoot;
    // The shots of the projectile kinds the shooters' files define.
    std::shared_ptr<DefinedShootEvent> definedShoot;

    static EnemyShootChannels Create() {
        return {std::make_shared<ArtyShootEvent>(), std::make_shared<CraigShootEvent>(),
                std::make_shared<JellybeanShootEvent>(), std::make_shared<PolicemanShootEvent>(),
                std::make_shared<DefinedShootEvent>()};
    }
};

} // namespace vexium
