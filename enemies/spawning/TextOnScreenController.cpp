/*
 * Shows the alert texts that arrive over a channel, each in a frame chosen by enemy kind. The
 * controller listens only while enabled; a text event fills the label, hides the previous frame,
 * shows the new one and starts a countdown that hides it again. The label is shared by the frames,
 * and a single routine handle tracks the current countdown.
 */
#include "enemies/spawning/TextOnScreenController.h"

#include "core/utilities/CustomUtilities.h"
#include "core/utilities/DebugExtensions.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vexium {

namespace {

void Hide(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* const live = object.Get()) {
        live->SetActive(false);
    }
}

} // namespace

// Sorts a kind into its frame by explicit listing, Magnet variants included: MagnetEliteBluo gives
// Elite and MiniBossBilly gives MiniBoss. A new boss, mini-boss or elite kind has to be added
// here, or it falls to the default and appears as a plain text with the plain text's duration.
TextOnScreenController::AlertFrame TextOnScreenController::FrameOf(EnemyType enemyType) {
    using E = EnemyType;
    switch (enemyType) {
    case E::BluoBoss:
    case E::CerberoBoss:
    case E::BazookaBoss:
    case E::BossChimera:
    case E::DividorBoss:
    case E::Tentaticlus:
    case E::BossVasiliy:
    case E::MassBoss:
    case E::BossBilly:
    case E::BossDicker:
    case E::BossTreasureHunter:
    case E::JellyBoss:
        return AlertFrame::Boss;
    case E::ElitePablo:
    case E::EliteBluo:
    case E::EliteArty:
    case E::EliteCraig:
    case E::MagnetElitePablo:
    case E::MagnetEliteBluo:
    case E::MagnetEliteArty:
    case E::MagnetEliteCraig:
    case E::EliteCharger:
    case E::MagnetEliteCharger:
    case E::EliteFarmer:
    case E::MagnetEliteFarmer:
    case E::ElitePoliceman:
    case E::MagnetElitePoliceman:
    case E::EliteCorpo:
    case E::MagnetEliteCorpo:
    case E::EliteJellyBean:
        return AlertFrame::Elite;
    case E::MiniBossBazooka:
    case E::MiniBossHimera:
    case E::MiniBossDividor:
    case E::MagnetMiniBossBazooka:
    case E::MagnetMiniBossHimera:
    case E::MagnetMiniBossDividor:
    case E::MiniBossVasiliy:
    case E::MagnetMiniBossVasiliy:
    case E::MiniBossBilly:
    case E::JellyBeanMiniBoss:
        return AlertFrame::MiniBoss;
    default:
        return AlertFrame::Simple;
    }
}

float TextOnScreenController::SecondsShown(AlertFrame frame) {
    return frame == AlertFrame::Simple ? SimpleTextSeconds : AlertSeconds;
}

void TextOnScreenController::OnEnable() {
    // The channel is looked up at this moment, so it has to be set before the component is
    // enabled; otherwise nothing is subscribed.
    if (scene_.textOnScreen) {
        scene_.textOnScreen->event.AddListener(this, &TextOnScreenController::ShowTextOnScreen);
    }
}

void TextOnScreenController::OnDisable() {
    if (scene_.textOnScreen) {
        scene_.textOnScreen->event.RemoveListener(this, &TextOnScreenController::ShowTextOnScreen);
    }
    destroyRoutine_ = {};
}

void TextOnScreenController::ShowTextOnScreen(const void* /*sender*/, const EventTextOnScreenConfig& config) {
    if (engine::Text* const label = scene_.textUI.Get()) {
        label->SetText(config.Value);
    }
    // Hiding comes before the blank check, so a blank text works as a request to clear the alert
    // on screen.
    HideFrames();
    if (CustomUtilities::IsBlank(config.Value)) {
        return;
    }
    // An entry of no kind still has its text to say: it stands as a plain text.
    if (config.EnemyType == EnemyType::Undefined) {
        DebugExtensions::DebugMessage("An alert text of no enemy kind is shown as a plain text: " +
                                          config.Value,
                                      DebugExtensions::MessageType::Warning);
    }
    const AlertFrame frame = FrameOf(config.EnemyType);
    if (engine::GameObject* const shown = FrameObject(frame).Get()) {
        // One label serves the four frames: it stands in the one shown, and hides with it.
        if (engine::Text* const label = scene_.textUI.Get()) {
            label->GetTransform().SetParent(&shown->GetTransform(), false);
        }
        shown->SetActive(true);
    }
    // The countdown of the previous alert must end first. If a second alert came one second into
    // the first, the old routine would otherwise hide the new frame a second too early when both
    // last equally long.
    StopRoutine(destroyRoutine_);
    destroyRoutine_ = StartRoutine(DestroyRoutine(SecondsShown(frame)));
}

engine::Routine TextOnScreenController::DestroyRoutine(float duration) {
    co_await engine::WaitForSeconds(duration);
    // Hides whichever frame is up, without knowing which one it was started for; this is why only
    // one countdown may be pending.
    HideFrames();
}

void TextOnScreenController::HideFrames() {
    Hide(scene_.bossAlert);
    Hide(scene_.miniBossAlert);
    Hide(scene_.eliteAlert);
    Hide(scene_.simpleText);
}

const engine::Ref<engine::GameObject>& TextOnScreenController::FrameObject(AlertFrame frame) const {
    switch (frame) {
    case AlertFrame::Boss:
        return scene_.bossAlert;
    case AlertFrame::MiniBoss:
        return scene_.miniBossAlert;
    case AlertFrame::Elite:
        return scene_.eliteAlert;
    case AlertFrame::Simple:
        // Leaves the switch for the shared return below, so a value outside the listed frames also
        // yields a valid reference.
        break;
    }
    return scene_.simpleText;
}

} // namespace vexium
