#include "data/experience/ExperienceDataSavable.h"

namespace vexium {

void ExperienceDataSavable::CreateInformation(std::string_view /*createPath*/) {
    ChangePlayerExperienceInformation(1, 0);
}

SaveExperienceDataClass ExperienceDataSavable::SerializeInformation() const {
    SaveExperienceDataClass information;
    information.Experience = experience_;
    information.CurrentLevel = currentLevel_;
    return information;
}

void ExperienceDataSavable::DeserializeInformation(SaveExperienceDataClass serializableInformation) {
    ChangePlayerExperienceInformation(serializableInformation.CurrentLevel,
                                      serializableInformation.Experience);
}

} // namespace vexium
