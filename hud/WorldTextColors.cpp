/*
 * Maps each kind of floating text to a fixed colour through one switch, with white as the shared
 * fallback after it.
 */
#include "hud/WorldTextColors.h"

#include <cstdint>

namespace vexium {

engine::Color WorldTextColor(WorldTextType type) {
    const auto bytes = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return engine::Color::FromBytes(r, g, b);
    };
    switch (type) {
    case WorldTextType::HeroDamaged:
        return bytes(0xDE, 0x1F, 0x1F);
    case WorldTextType::HeroHealed:
    case WorldTextType::EnemyHeal:
        return bytes(0x8C, 0xF8, 0x17);
    case WorldTextType::Coin:
        return bytes(0xFF, 0xEE, 0x00);
    case WorldTextType::Xp:
        return bytes(0xEA, 0xCC, 0x2B);
    case WorldTextType::Toxic:
        return bytes(0x3A, 0x83, 0x1A);
    case WorldTextType::Burn:
        return bytes(0xFF, 0x6C, 0x00);
    case WorldTextType::Electric:
        return bytes(0x1B, 0xFB, 0xFF);
    // These kinds are listed instead of being left to a default label, so a compiler that checks
    // enum switches can point out a kind added later without a case here.
    case WorldTextType::HeroDodged:
    case WorldTextType::EnemyHit:
    case WorldTextType::EnemyCrit:
    case WorldTextType::Knocked:
        break;
    }
    return engine::Color::White();
}

} // namespace vexium
