#include "tutorial/TutorialPhraseSavable.h"

namespace vexium {

void TutorialPhraseSavable::CreateInformation(std::string_view /*createPath*/) {
    UpdateInformation(1, 1);
}

TutorialPhraseSave TutorialPhraseSavable::SerializeInformation() const {
    TutorialPhraseSave information;
    information.tutorialPhrase = tutorialPhrase_;
    information.tutorialSubPhrase = tutorialSubPhrase_;
    return information;
}

void TutorialPhraseSavable::DeserializeInformation(TutorialPhraseSave serializableInformation) {
    UpdateInformation(serializableInformation.tutorialPhrase, serializableInformation.tutorialSubPhrase);
}

} // namespace vexium
