#pragma once

#include "core/saving/SavableInformationPreset.h"
#include "tutorial/TutorialPhraseSave.h"

#include <string_view>

namespace vexium {

// The live copy of the tutorial progress file.
class TutorialPhraseSavable : public SavableInformationPreset<TutorialPhraseSave> {
public:
    int TutorialPhrase() const { return tutorialPhrase_; }
    int TutorialSubPhrase() const { return tutorialSubPhrase_; }

    void UpdateInformation(int tutorialPhraseNumber, int tutorialSubPhraseNumber) {
        tutorialPhrase_ = tutorialPhraseNumber;
        tutorialSubPhrase_ = tutorialSubPhraseNumber;
    }

    // Step 1.1, where a new player starts.
    void CreateInformation(std::string_view createPath) override;

protected:
    TutorialPhraseSave SerializeInformation() const override;
    void DeserializeInformation(TutorialPhraseSave serializableInformation) override;

private:
    int tutorialPhrase_ = 0;
    int tutorialSubPhrase_ = 0;
};

} // namespace vexium
