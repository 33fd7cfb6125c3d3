#pragma once

#include "core/services/InstantService.h"
#include "tutorial/TutorialPhraseSavable.h"

#include <string_view>

namespace vexium {

// Loads and saves the tutorial progress file, "TPI.bin": the step the player has finished the
// tutorial up to. A missing or damaged file is replaced at once by a new one at step 1.1, so a
// player without a readable file starts the tutorial from the beginning.
class TutorialPhraseService : public InstantService {
public:
    static constexpr std::string_view TutorialPhraseSavePath = "TPI.bin";

    // The first call loads the file; later calls do nothing.
    void InitializeService() override;
    // Loads the file again, whether or not it was loaded before.
    void ReInitializeService();

    // The stored stage and sub-stage; -1 (with an error log) before initialisation.
    int GetTutorialPhrase() const;
    int GetTutorialSubPhrase() const;
    // Stores a step and saves the file; nothing (but an error log) before initialisation.
    void UpdateTutorialPhrase(int tutorialPhrasePassed, int tutorialSubPhrasePassed);
    bool CheckServiceInitialized() const { return initialized_; }

    // Whether the last load read the step from the file, rather than starting a new one because
    // there was no readable file.
    bool LoadedFromFile() const { return loadedFromFile_; }

private:
    void LoadTutorialInformation();

    TutorialPhraseSavable tutorialPhraseInformation_;
    bool initialized_ = false;
    bool loadedFromFile_ = false;
};

} // namespace vexium
