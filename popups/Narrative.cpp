/*
 * Steps through the intro slides and hands control to the start-up manager at the end. Which slide
 * is active serves as the step counter: NextStep and SkipAnimation look at the scene objects
 * rather than an index. Reaching the last slide sets finishing_, which blocks further steps, and
 * starts a delayed routine that sets handedBack_ and calls the manager. OnEnable uses both flags
 * to resume a cut ending, and otherwise starts again from slide one.
 */
#include "popups/Narrative.h"

#include "core/ui/AudioFade.h"
#include "flow/InitializeManager.h"
#include "online/platform/KCustomAnalytics.h"

namespace vexium {

namespace {

bool SlideShown(const engine::Ref<engine::GameObject>& slide) {
    const engine::GameObject* const object = slide.Get();
    return object != nullptr && object->ActiveSelf();
}

void ShowSlide(const engine::Ref<engine::GameObject>& slide, bool shown) {
    if (engine::GameObject* const object = slide.Get()) {
        object->SetActive(shown);
    }
}

} // namespace

void Narrative::OnEnable() {
    if (finishing_) {
        // Hidden during the last half second and shown again: the hand-back that was cut comes now,
        // once; after it, showing the narrative again changes nothing.
        if (!handedBack_) {
            finishingRoutine_ = StartRoutine(FinishingRoutine());
        }
        return;
    }
    audioSource_ = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    if (engine::AudioSource* const music = audioSource_.Get()) {
        StartRoutine(AudioFade::FadeIn(*music, MusicFadeInTime));
    }
    ShowSlide(objects_.slide1, true);
    ShowSlide(objects_.slide2, false);
    ShowSlide(objects_.slide3, false);
    ShowSlide(objects_.slide4, false);
    KCustomAnalytics::TutorialNarrative(1);
}

void Narrative::NextStep() {
    if (finishing_) {
        return;
    }
    if (SlideShown(objects_.slide1)) {
        ShowSlide(objects_.slide1, false);
        ShowSlide(objects_.slide2, true);
        KCustomAnalytics::TutorialNarrative(2);
    } else if (SlideShown(objects_.slide2)) {
        ShowSlide(objects_.slide1, false);
        ShowSlide(objects_.slide2, false);
        ShowSlide(objects_.slide3, true);
        KCustomAnalytics::TutorialNarrative(3);
    } else {
        // Reached from slide three, which stays active beside slide four until FinishingRoutine
        // hides it. The flag stops a second press within that half second from starting another
        // hand-back.
        finishing_ = true;
        if (engine::AudioSource* const music = audioSource_.Get()) {
            StartRoutine(AudioFade::FadeOut(*music, MusicFadeOutTime));
        }
        ShowSlide(objects_.slide4, true);
        KCustomAnalytics::TutorialNarrative(4);
        finishingRoutine_ = StartRoutine(FinishingRoutine());
    }
}

void Narrative::SkipAnimation() {
    engine::Animator* animator = nullptr;
    if (SlideShown(objects_.slide1)) {
        animator = objects_.animator1.Get();
    } else if (SlideShown(objects_.slide2)) {
        animator = objects_.animator2.Get();
    } else {
        animator = objects_.animator3.Get();
    }
    if (animator != nullptr) {
        animator->SetTrigger(Skip);
    }
}

engine::Routine Narrative::FinishingRoutine() {
    // Real time, so a game time scale of zero does not hold the hand-back up; the delay matches
    // the music's fade-out of 0.5 s.
    co_await engine::WaitForSecondsRealtime(HandBackDelay);
    ShowSlide(objects_.slide1, false);
    ShowSlide(objects_.slide2, false);
    ShowSlide(objects_.slide3, false);
    // Set before the call, so that if the manager hides and shows this object again, OnEnable does
    // not start a second hand-back.
    handedBack_ = true;
    if (InitializeManager* const manager = objects_.initializeManager.Get()) {
        manager->NarrativeFinished();
    }
}

} // namespace vexium
