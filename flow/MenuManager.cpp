#include "flow/MenuManager.h"

#include "flow/AudioManager.h"

namespace vexium {

void MenuManager::DisableMenu() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->StopMenuMusic();
    }
    if (engine::GameObject* const menu = mainMenuUI_.Get()) {
        menu->SetActive(false);
    }
}

void MenuManager::GameLaunched() {
    if (PopUpDisplayController* const controller = popUpDisplayController_.Get()) {
        controller->GameLaunched();
    }
}

} // namespace vexium
