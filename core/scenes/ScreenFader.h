#pragma once

#include "core/scenes/FadeCommand.h"
#include "core/scenes/ScreenFadeAnimationUnit.h"
#include "core/scenes/ScreenFadeImage.h"
#include "core/scenes/ScreenFadeSettingsSo.h"
#include "core/scenes/ScreenFadeType.h"
#include "core/services/InstantService.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/tween/Tween.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace vexium {

// Fades a full-screen image in and out. Requests made while a fade plays wait in a queue and play
// one after another, each starting once the previous one's callback has run. Fades run on real
// time, so a paused game does not stop them.
class ScreenFader : public InstantService {
public:
    // Once: makes the fade image from the template, keeps it across scene loads, hidden and fully
    // transparent.
    void InitializeService() override;

    // Requests a fade; `onCompleteCallback` (may be empty) runs when it has played. With no fade
    // image to animate (the service not initialised, or the image destroyed) the fade is logged
    // as an error and counts as played at once.
    void FadeScreen(ScreenFadeType fadeType, std::function<void()> onCompleteCallback);

    // Jumps to the end state of a fade at once: a fade in progress is first played to its end
    // (its callback runs); then FadeIn shows the image opaque, FadeOut hides it transparent. The
    // queue is left as it is.
    void InstantFadeScreen(ScreenFadeType fadeType);

    // The configured length of that kind of fade. Throws std::out_of_range when the settings have
    // no entry for it (as does a fade of that kind) and std::logic_error without settings.
    float FadeAnimationTime(ScreenFadeType fadeType) const;

    bool IsAnimating() const { return isAnimating_; }
    std::size_t QueuedFades() const { return fadeCommandsQueue_.size(); }
    // The live fade image; nullptr before initialisation.
    ScreenFadeImage* ScreenFadeImageInstance() const { return screenFadeImage_.Get(); }

    // Scene set-up. The template's root carries the ScreenFadeImage.
    void SetScreenFadeSettings(std::shared_ptr<const ScreenFadeSettingsSo> settings) {
        screenFadeSettings_ = std::move(settings);
    }
    void SetScreenFadeTemplate(engine::Prefab screenFadeTemplate) {
        screenFadeTemplate_ = std::move(screenFadeTemplate);
    }

protected:
    // Back to the default state: the running fade stops where it is and the queue is emptied, so
    // no waiting callback runs.
    void OnDestroy() override;

private:
    void RunCommand(const FadeCommand& command);
    const ScreenFadeAnimationUnit& UnitOf(ScreenFadeType fadeType) const;

    std::shared_ptr<const ScreenFadeSettingsSo> screenFadeSettings_;
    engine::Prefab screenFadeTemplate_;
    engine::Ref<ScreenFadeImage> screenFadeImage_;
    bool isAnimating_ = false;
    std::deque<FadeCommand> fadeCommandsQueue_;
    bool initialized_ = false;
    engine::Tween fadeTween_;
};

} // namespace vexium
