/*
 * Fills the piggy-bank panel from the hub's stored progress and the run's kill count, leaving it
 * untouched when either data owner is absent or the account level is too low.
 */
#include "popups/PiggyBankGameplay.h"

#include "core/services/ServicesContainer.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"

#include <algorithm>
#include <string>

namespace vexium {

void PiggyBankGameplay::EnablePig(int enemiesKilled) {
    const PlayerExperienceService* const account = ServicesContainer::GetService<PlayerExperienceService>();
    const DataController* const hub = DataController::I();
    if (account == nullptr || hub == nullptr || account->CurrentLevel() < UnlockAccountLevel) {
        return;
    }
    const int level = hub->Progress().PiggyBankLevel;
    const int cap = Cap(level);
    // Integer division drops kills short of a full gem. At 10 kills per gem, 450 stored and 37
    // kills preview 453, and 455 stored with 80 kills stops at a cap of 460.
    const int preview = std::min(
        hub->Progress().PiggyBankCurrentAmount + enemiesKilled / DataController::KillsPerPiggyBankGem, cap);
    if (engine::GameObject* const panel = parts_.panel.Get()) {
        panel->SetActive(true);
    }
    if (engine::Text* const text = parts_.levelText.Get()) {
        text->SetText("Level " + std::to_string(level));
    }
    if (engine::Text* const text = parts_.capText.Get()) {
        text->SetText(std::to_string(cap));
    }
    if (engine::Text* const text = parts_.amountText.Get()) {
        text->SetText(std::to_string(preview));
    }
    if (engine::RectTransform* const fill = parts_.fill.Get()) {
        // With a start amount of 160, a cap of 500 gives a span of 340, so a preview of 330 fills
        // 170 x 870 / 340 = 435 units.
        const float span = static_cast<float>(cap - DataController::PiggyBankStartAmount);
        const float width =
            static_cast<float>(preview - DataController::PiggyBankStartAmount) * FillWidth / span;
        // A preview below the start amount gives a negative width, which is held at zero.
        fill->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, std::max(width, 0.0f));
    }
}

} // namespace vexium
