#pragma once

#include "core/saving/SavableInformationPreset.h"
#include "data/experience/SaveExperienceDataClass.h"

namespace vexium {

// The live account experience and level.
class ExperienceDataSavable : public SavableInformationPreset<SaveExperienceDataClass> {
public:
    int Experience() const { return experience_; }
    int CurrentLevel() const { return currentLevel_; }

    void ChangePlayerExperienceInformation(int currentLevel, int experience) {
        currentLevel_ = currentLevel;
        experience_ = experience;
    }
    void ChangePlayerLevel(int currentLevel) { currentLevel_ = currentLevel; }
    void ChangePlayerExperience(int experience) { experience_ = experience; }

    // 0 experience, level 1.
    void CreateInformation(std::string_view createPath) override;
    SaveExperienceDataClass GetSerializableInformation() const { return SerializeInformation(); }

protected:
    SaveExperienceDataClass SerializeInformation() const override;
    void DeserializeInformation(SaveExperienceDataClass serializableInformation) override;

private:
    int experience_ = 0;
    int currentLevel_ = 0;
};

} // namespace vexium
