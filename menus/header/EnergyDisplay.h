#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "menus/header/HeaderDisplayBase.h"

#include <memory>
#include <utility>

namespace vexium {

// The header's energy counter, "{energy}/20", with the time to the next restored point ("mm:ss")
// shown while the energy is below 20. The restore ticks move the number without a count or a pop.
class EnergyDisplay : public HeaderDisplayBase {
public:
    static constexpr int kShownMaximum = 20;

    // The restore routine's once-a-second tick; the argument is ignored.
    void OnTimerEvent(int arg0);
    // A point restored silently; the argument is ignored.
    void OnSilentEvent(int arg0);

    // Scene set-up: the two channels of the energy's restore routine and the timer's text with the
    // object that shows it.
    void SetTimerChannels(std::shared_ptr<IntEventChannelSO> timer,
                          std::shared_ptr<IntEventChannelSO> silent) {
        onUpdateEnergyTimerChannel_ = std::move(timer);
        onUpdateEnergySilentChannel_ = std::move(silent);
    }
    void SetTimer(engine::Text& textTimer, engine::GameObject& textTimerObject) {
        textTimer_ = textTimer;
        textTimerObject_ = textTimerObject;
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void UpdateDisplay() override;

private:
    void ShowTimerWhileBelowMaximum(int totalEnergy);
    void ShowStoredEnergy();

    std::shared_ptr<IntEventChannelSO> onUpdateEnergyTimerChannel_;
    std::shared_ptr<IntEventChannelSO> onUpdateEnergySilentChannel_;
    engine::Ref<engine::Text> textTimer_;
    engine::Ref<engine::GameObject> textTimerObject_;
    bool subscribed_ = false;
};

} // namespace vexium
