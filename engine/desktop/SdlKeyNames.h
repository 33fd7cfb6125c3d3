#pragma once

#include <SDL.h>
#include <string>

namespace engine::desktop {

// The key's name as the keyboard's binding paths write it ("w", "upArrow", "escape", "enter",
// "leftShift", "f1", "1"); empty for keys the game cannot bind.
std::string BindingKeyName(SDL_Keycode key);

} // namespace engine::desktop
