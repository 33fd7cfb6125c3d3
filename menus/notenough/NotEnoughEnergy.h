#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace vexium {

// The energy popup, opened when a run is started without enough energy: it sells kGemsEnergy
// energy for the remote gem price, or kAdEnergy for a rewarded ad, a few ads a day. The popup stays
// open after a purchase, so a player can buy twice; energy may go past its usual top.
class NotEnoughEnergy : public SingletonComponent<NotEnoughEnergy> {
public:
    static constexpr int kGemsEnergy = 15;
    static constexpr int kAdEnergy = 5;

    struct SceneObjects {
        // The popup's visible root, hidden until Show().
        engine::Ref<engine::GameObject> popup;
        engine::Ref<engine::Text> refreshTime;
        engine::Ref<engine::Text> gemsPrice;
        engine::Ref<engine::Text> byAdAttempts;
        engine::Ref<engine::Button> byGemsButton;
        engine::Ref<engine::Image> byGemsImage;
        engine::Ref<engine::Button> byAdButton;
        engine::Ref<engine::Image> byAdImage;
        // Entry 0: the active look; entry 1: the used-up look.
        std::array<std::string, 2> buttonSprites;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    void Show();
    void Hide();
    void ByGems();
    void ByAd();
    // The energy ad was watched to the end: the reward popup offers its energy, one attempt fewer.
    void WatchVideoAdForEnergyCallback();

    // The gem price of a refill, from the remote settings.
    static int GemPrice();
    bool IsShown() const;

protected:
    NotEnoughEnergy& GetCurrentInstance() override { return *this; }

private:
    void UpdateUI();

    SceneObjects scene_;
};

} // namespace vexium
