#pragma once

#include "engine/math/Color.h"

// The colours of the game's screens, in one place so that a panel, a button or a bar looks the same
// on every screen that draws one.
namespace vexium::ui_palette {

// Opaque: nothing under a panel shows through it.
inline constexpr engine::Color kPanel{0.13f, 0.15f, 0.2f, 1.0f};
// What dims the run behind a screen that stops it; each screen sets how far it dims.
inline constexpr engine::Color kShade = engine::Color::Black();
// The strip behind the counters at the top of the run.
inline constexpr engine::Color kBand{0.07f, 0.08f, 0.11f, 0.8f};
inline constexpr engine::Color kTooltipBackground{0.08f, 0.09f, 0.13f, 1.0f};
inline constexpr engine::Color kToastBackdrop{0.05f, 0.05f, 0.07f, 0.9f};

inline constexpr engine::Color kButton{0.22f, 0.45f, 0.85f, 1.0f};
inline constexpr engine::Color kQuietButton{0.35f, 0.37f, 0.42f, 1.0f};
inline constexpr engine::Color kAdButton{0.2f, 0.65f, 0.3f, 1.0f};
inline constexpr engine::Color kWarnButton{0.8f, 0.25f, 0.22f, 1.0f};

// Text, and pictures drawn in their own colours (a white tint leaves them as they are).
inline constexpr engine::Color kWhite = engine::Color::White();
// White that has faded out, where a fade in starts.
inline constexpr engine::Color kFadedWhite{1.0f, 1.0f, 1.0f, 0.0f};
inline constexpr engine::Color kDescriptionText{0.85f, 0.87f, 0.9f, 1.0f};
inline constexpr engine::Color kGold{1.0f, 0.82f, 0.25f, 1.0f};

inline constexpr engine::Color kBarBack{0.1f, 0.1f, 0.12f, 0.85f};
inline constexpr engine::Color kBossBarFill{0.85f, 0.12f, 0.15f, 1.0f};
// The hero's reload bars glow towards this while the standing-still bonus is on.
inline constexpr engine::Color kReloadGlow{1.0f, 0.8f, 0.2f, 1.0f};

} // namespace vexium::ui_palette
