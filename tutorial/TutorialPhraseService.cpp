#include "tutorial/TutorialPhraseService.h"

#include "engine/platform/Log.h"

namespace vexium {

namespace {

constexpr std::string_view kNotInitialized = "Player Information Service not initialized yet!";

} // namespace

void TutorialPhraseService::InitializeService() {
    if (initialized_) {
        return;
    }
    LoadTutorialInformation();
    initialized_ = true;
}

void TutorialPhraseService::ReInitializeService() {
    LoadTutorialInformation();
    initialized_ = true;
}

int TutorialPhraseService::GetTutorialPhrase() const {
    if (!initialized_) {
        engine::Log::Error(kNotInitialized);
        return -1;
    }
    return tutorialPhraseInformation_.TutorialPhrase();
}

int TutorialPhraseService::GetTutorialSubPhrase() const {
    if (!initialized_) {
        engine::Log::Error(kNotInitialized);
        return -1;
    }
    return tutorialPhraseInformation_.TutorialSubPhrase();
}

void TutorialPhraseService::UpdateTutorialPhrase(int tutorialPhrasePassed, int tutorialSubPhrasePassed) {
    if (!initialized_) {
        engine::Log::Error(kNotInitialized);
        return;
    }
    tutorialPhraseInformation_.UpdateInformation(tutorialPhrasePassed, tutorialSubPhrasePassed);
    tutorialPhraseInformation_.SaveInformation(GetWorld(), TutorialPhraseSavePath);
}

void TutorialPhraseService::LoadTutorialInformation() {
    tutorialPhraseInformation_ = TutorialPhraseSavable();
    loadedFromFile_ = tutorialPhraseInformation_.LoadInformation(GetWorld(), TutorialPhraseSavePath);
    if (!loadedFromFile_) {
        tutorialPhraseInformation_.CreateInformation(TutorialPhraseSavePath);
        tutorialPhraseInformation_.SaveInformation(GetWorld(), TutorialPhraseSavePath);
    }
}

} // namespace vexium
