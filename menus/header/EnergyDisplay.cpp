/*
 * Keeps the header's energy number and restore countdown in step with the energy records. Enabling
 * starts the restore and subscribes to two channels. Both events reload the stored energy, and the
 * timer event also rewrites the countdown text.
 */
#include "menus/header/EnergyDisplay.h"

#include "data/energy/EnergyDataController.h"
#include "engine/core/World.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace vexium {

namespace {

// Without the energy controller this gives 0, so the header reads "0/20" and the timer object is
// shown.
int StoredEnergy() {
    const EnergyDataController* const energy = EnergyDataController::I();
    return energy != nullptr ? energy->Progress().TotalEnergy : 0;
}

} // namespace

void EnergyDisplay::OnEnable() {
    if (EnergyDataController* const energy = EnergyDataController::I()) {
        energy->StartRestore();
    }
    // The listeners stay until OnDestroy, so this flag keeps a second enable from adding them
    // again. It is set even when a channel is absent, so SetTimerChannels has to run before the
    // first enable.
    if (!subscribed_) {
        subscribed_ = true;
        if (onUpdateEnergyTimerChannel_ != nullptr && onUpdateEnergyTimerChannel_->onEvent) {
            onUpdateEnergyTimerChannel_->onEvent->AddListener(this, &EnergyDisplay::OnTimerEvent);
        }
        if (onUpdateEnergySilentChannel_ != nullptr && onUpdateEnergySilentChannel_->onEvent) {
            onUpdateEnergySilentChannel_->onEvent->AddListener(this, &EnergyDisplay::OnSilentEvent);
        }
    }
    ShowStoredEnergy();
}

void EnergyDisplay::OnDestroy() {
    HeaderDisplayBase::OnDestroy();
    if (onUpdateEnergyTimerChannel_ != nullptr && onUpdateEnergyTimerChannel_->onEvent) {
        onUpdateEnergyTimerChannel_->onEvent->RemoveListener(this, &EnergyDisplay::OnTimerEvent);
    }
    if (onUpdateEnergySilentChannel_ != nullptr && onUpdateEnergySilentChannel_->onEvent) {
        onUpdateEnergySilentChannel_->onEvent->RemoveListener(this, &EnergyDisplay::OnSilentEvent);
    }
}

void EnergyDisplay::UpdateDisplay() {
    if (engine::Text* const text = ShownText()) {
        text->SetText(std::to_string(CurrentValue()) + "/" + std::to_string(kShownMaximum));
    }
    // Uses the stored energy rather than the displayed value. The maximum does not cap the number:
    // 25 stored reads "25/20" with the timer hidden.
    ShowTimerWhileBelowMaximum(StoredEnergy());
}

void EnergyDisplay::OnTimerEvent(int /*arg0*/) {
    ShowTimerWhileBelowMaximum(StoredEnergy());
    if (const EnergyDataController* const energy = EnergyDataController::I()) {
        // Between a point falling due and the routine crediting it the span is briefly negative; the
        // timer then reads 00:00 rather than a minus sign.
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(energy->Progress().NextEnergyTime -
                                                                           GetWorld().Clock().Now());
        const long long seconds = left.count() > 0 ? left.count() : 0;
        char shown[16];
        // 125 seconds gives 125 / 60 = 2 and 125 % 60 = 5, shown as "02:05". Both parts stay below
        // 60, so the text fits the buffer.
        std::snprintf(shown, sizeof shown, "%02lld:%02lld", (seconds / 60) % 60, seconds % 60);
        if (engine::Text* const timer = textTimer_.Get()) {
            timer->SetText(shown);
        }
    }
    ShowStoredEnergy();
}

void EnergyDisplay::OnSilentEvent(int /*arg0*/) {
    ShowStoredEnergy();
}

void EnergyDisplay::ShowStoredEnergy() {
    SetCurrentValue(StoredEnergy());
    UpdateDisplay();
}

void EnergyDisplay::ShowTimerWhileBelowMaximum(int totalEnergy) {
    if (engine::GameObject* const timer = textTimerObject_.Get()) {
        timer->SetActive(totalEnergy < kShownMaximum);
    }
}

} // namespace vexium
