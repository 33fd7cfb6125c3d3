/*
 * Decides on each enable whether the agreement can be closed, using a stored preference that a
 * first showing sets.
 */
#include "menus/settings/AgreementPopUpControl.h"

#include "engine/core/World.h"

#include <string>

namespace vexium {

void AgreementPopUpControl::OnEnable() {
    engine::PreferenceStore& prefs = GetWorld().Prefs();
    const bool firstShowing = prefs.GetInt(std::string(kFirstGameEnterKey), 0) == 0;
    if (firstShowing) {
        // Written on showing, not on answering, so the second showing already has its close
        // button.
        prefs.SetInt(std::string(kFirstGameEnterKey), 1);
    }
    if (engine::GameObject* const close = closeButtonObject_.Get()) {
        close->SetActive(!firstShowing);
    }
}

} // namespace vexium
