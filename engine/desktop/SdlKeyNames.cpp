/*
 * Maps an SDL keycode to the text used in key bindings. Letters, digits and function keys are
 * computed from their place in a run of consecutive codes, and the rest are looked up in a small
 * table.
 */
#include "engine/desktop/SdlKeyNames.h"

#include <array>
#include <utility>

namespace engine::desktop {

std::string BindingKeyName(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return std::string(1, static_cast<char>('a' + (key - SDLK_a)));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    }
    // SDLK_F1 to SDLK_F12 are consecutive, so SDLK_F5 gives 1 + 4 and the name "f5".
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return "f" + std::to_string(1 + (key - SDLK_F1));
    }
    // The size must equal the number of entries. A spare slot would pair code 0, which is
    // SDLK_UNKNOWN, with a null name that cannot become a string.
    static constexpr std::array<std::pair<SDL_Keycode, const char*>, 27> kNamed = {{
        {SDLK_UP, "upArrow"},       {SDLK_DOWN, "downArrow"},    {SDLK_LEFT, "leftArrow"},
        {SDLK_RIGHT, "rightArrow"}, {SDLK_RETURN, "enter"},      {SDLK_KP_ENTER, "numpadEnter"},
        {SDLK_ESCAPE, "escape"},    {SDLK_AC_BACK, "escape"}, // a device's own back key
        {SDLK_SPACE, "space"},      {SDLK_TAB, "tab"},           {SDLK_BACKSPACE, "backspace"},
        {SDLK_DELETE, "delete"},    {SDLK_LSHIFT, "leftShift"},  {SDLK_RSHIFT, "rightShift"},
        {SDLK_LCTRL, "leftCtrl"},   {SDLK_RCTRL, "rightCtrl"},   {SDLK_LALT, "leftAlt"},
        {SDLK_RALT, "rightAlt"},    {SDLK_HOME, "home"},         {SDLK_END, "end"},
        {SDLK_PAGEUP, "pageUp"},    {SDLK_PAGEDOWN, "pageDown"}, {SDLK_MINUS, "minus"},
        {SDLK_EQUALS, "equals"},    {SDLK_COMMA, "comma"},       {SDLK_PERIOD, "period"},
        {SDLK_SLASH, "slash"},
    }};
    for (const auto& [code, name] : kNamed) {
        if (code == key) {
            return name;
        }
    }
    return {};
}

} // namespace engine::desktop
