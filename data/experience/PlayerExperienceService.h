#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "core/services/InstantService.h"
#include "data/experience/ExperienceDataSavable.h"
#include "data/experience/SaveExperienceDataClass.h"

#include <functional>
#include <memory>
#include <string>

namespace vexium {

// The account level and the experience that raises it. Level L costs R(L) = 25 x L x (L - 1)
// experience, so level L is reached at the total T(L) = 25 x (L - 1) x L x (L + 1) / 3. One award is
// worth at most C(L) + 10 with C(L) = 25 x L x (L + 1) = R(L + 1), and always exactly that at level 1.
// Kept in its own save file; every change is saved at once.
class PlayerExperienceService : public InstantService {
public:
    // The highest level whose total experience an int can hold; no cloud copy may claim more.
    static const int kHighestLevel;

    // The first call loads the file (writing defaults when there is none); later calls do nothing.
    void InitializeService() override;

    int CurrentLevel() const { return experienceDataSavable_.CurrentLevel(); }
    int Experience() const { return experienceDataSavable_.Experience(); }

    SaveExperienceDataClass GetSerializableProgress() const;
    // A cloud copy, taken once and only when no local file was found at load, and only with a
    // total of 0 or more and a level from 1 to kHighestLevel. True when taken.
    bool TrySetExperienceProgress(const SaveExperienceDataClass& progress);

    // Adds one capped award. onLevelUp gets the new level and runs while CurrentLevel() is still the
    // old one; onNoLevelUp runs when the level stays. Either runs before the save.
    void SubmitExperience(int exp, const std::function<void(int)>& onLevelUp = {},
                          const std::function<void()>& onNoLevelUp = {});

    // T(lvl); 0 for lvl of 0 or less.
    static int GetTotalExperienceUntilLevel(int lvl);
    // R(lvl), the experience between level lvl - 1 and level lvl.
    static int GetExperienceRequiredForLevel(int lvl);

    // 0 experience and level 1, saved.
    void ResetProgress();
    // Debug: one level more, the experience unchanged.
    void AddPlayerLevel();
    // Debug: one level less, not below 1.
    void ReduceLevel();

    // Raised with the new total after every award; set in the scene.
    void SetOnExperienceRewardedChannel(std::shared_ptr<IntEventChannelSO> channel) {
        onExperienceRewardedChannel_ = std::move(channel);
    }

private:
    void LoadExperienceInformation();
    void CheckLevelUp(int totalExperience, const std::function<void(int)>& onLevelUp,
                      const std::function<void()>& onNoLevelUp);
    void SaveInformation();

    std::shared_ptr<IntEventChannelSO> onExperienceRewardedChannel_;
    ExperienceDataSavable experienceDataSavable_;
    bool possibleToAddExternalSafe_ = false;
    bool initialized_ = false;
};

} // namespace vexium
