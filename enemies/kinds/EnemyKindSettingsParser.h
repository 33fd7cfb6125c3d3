#pragma once

#include "enemies/kinds/BobbyKindSettings.h"
#include "enemies/kinds/ChargerKindSettings.h"
#include "enemies/kinds/CorpoEliteSettings.h"

namespace engine {
class JsonValue;
}

namespace vexium {

// The sections of the kinds' data files that describe their own attacks. Each throws, naming
// the field, on a field that is missing, of the wrong kind or out of range.
class EnemyKindSettingsParser {
public:
    EnemyKindSettingsParser() = delete;

    static CorpoEliteSettings ParseCorpo(const engine::JsonValue& section);
    static ChargerKindSettings ParseCharger(const engine::JsonValue& section);
    static BobbyKindSettings ParseBobby(const engine::JsonValue& section);
};

} // namespace vexium
