/*
 * Gates a Treasure Hunter start on energy and holds it back until the start fade has played. The
 * button handler checks the energy but spends nothing; the routine it starts waits, closes the
 * menu, prepares the run and takes the energy last. startGameRoutine_ ties the two together: it
 * holds the pending start and is emptied once the wait is over.
 */
#include "menus/trials/Trials.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/CustomUtilities.h"
#include "data/energy/EnergyDataController.h"
#include "data/locations/LocationsDataService.h"
#include "flow/GameManager.h"
#include "flow/MenuManager.h"
#include "flow/playback/AudioManager.h"
#include "menus/notenough/NotEnoughEnergy.h"
#include "online/platform/KCustomAnalytics.h"

#include <string>

namespace vexium {

void Trials::OnEnable() {
    KCustomAnalytics::TrialsMenuOpened();
    const LocationsDataService* const locations = ServicesContainer::GetService<LocationsDataService>();
    if (engine::Text* const text = treasureHunterLevelText_.Get(); text != nullptr && locations != nullptr) {
        // The stored level counts from 0, so a stored 0 is shown as "Level 1".
        text->SetText("Level " + std::to_string(locations->GetTreasureHunterLevel() + 1));
    }
}

void Trials::StartTreasureHunter() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
    const EnergyDataController* const energy = EnergyDataController::I();
    // Exactly 15 energy is enough and 14 brings up the prompt; a missing energy controller is
    // refused the same way.
    if (energy == nullptr || energy->Progress().TotalEnergy < TreasureHunterEnergyCost) {
        if (NotEnoughEnergy* const prompt = NotEnoughEnergy::I()) {
            prompt->Show();
        }
        return;
    }
    // A start still waiting is dropped first, so a second press during the fade restarts the wait
    // instead of adding another run.
    CustomUtilities::DeactivateRoutine(engine::Ref<engine::Component>(*this), startGameRoutine_);
    startGameRoutine_ = StartRoutine(StartGameWithFade());
}

engine::Routine Trials::StartGameWithFade() {
    // Without a transition screen the wait is 0.66 seconds; a transition of 1 second makes it
    // 1.66.
    double wait = StartExtraSeconds;
    if (GameStartTransnition* const transition = transitionScreen_.Get()) {
        transition->StartTransnition();
        wait += transition->TransnitionDuration();
    }
    // Game time, where the home page's Play waits in real time: the menu runs at time scale 1.
    co_await engine::WaitForSeconds(wait);
    startGameRoutine_ = {};
    if (MenuManager* const menu = MenuManager::I()) {
        menu->DisableMenu();
    }
    if (GameManager* const game = GameManager::I()) {
        game->PrepareGame(GameMode::TreasureHunter);
    }
    // Charged only here, after the wait, so a start dropped during the fade costs nothing.
    if (EnergyDataController* const energy = EnergyDataController::I()) {
        energy->UseEnergy(TreasureHunterEnergyCost);
    }
}

} // namespace vexium
