#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "menus/header/HeaderDisplayBase.h"

namespace vexium {

// The header's gem counter. On the evolve page, where perks are paid in Vexium, it gives its place
// to the Vexium counter and its button (the way to the gem packs) stops taking taps.
class GemsDisplay : public HeaderDisplayBase {
public:
    // e: the evolve page is shown.
    void EvolveMenuVexiumHeader(bool e);

    // Scene set-up: the gem counter's picture and text, the Vexium counter's, and the gem button.
    void SetSwapObjects(engine::GameObject& gems, engine::GameObject& gemsText, engine::GameObject& vexiums,
                        engine::GameObject& vexiumsText, engine::Button& button) {
        gems_ = gems;
        gemsText_ = gemsText;
        vexiums_ = vexiums;
        vexiumsText_ = vexiumsText;
        button_ = button;
    }

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::GameObject> gems_;
    engine::Ref<engine::GameObject> gemsText_;
    engine::Ref<engine::GameObject> vexiums_;
    engine::Ref<engine::GameObject> vexiumsText_;
    engine::Ref<engine::Button> button_;
};

} // namespace vexium
