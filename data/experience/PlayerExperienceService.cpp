#include "data/experience/PlayerExperienceService.h"

#include "data/hub/SaveSystemPaths.h"
#include "engine/platform/Log.h"
#include "online/platform/KCustomAnalytics.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vexium {

namespace {

constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

// 25 x L x (L - 1). The curve is whole numbers throughout, so 64-bit integers give it exactly.
constexpr std::int64_t RequiredForLevel(std::int64_t level) {
    return 25 * level * (level - 1);
}

constexpr std::int64_t TotalUntilLevel(std::int64_t level) {
    if (level <= 0) {
        return 0;
    }
    return 25 * (level - 1) * level * (level + 1) / 3;
}

// C(L): the most one award is worth at level L, before the extra 10.
constexpr std::int64_t AwardCap(std::int64_t level) {
    return RequiredForLevel(level + 1);
}

constexpr int HighestLevelWithinInt() {
    int level = 1;
    while (TotalUntilLevel(level + 1) <= kIntMax) {
        ++level;
    }
    return level;
}

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), kIntMax));
}

} // namespace

const int PlayerExperienceService::kHighestLevel = HighestLevelWithinInt();

void PlayerExperienceService::InitializeService() {
    if (initialized_) {
        return;
    }
    LoadExperienceInformation();
    initialized_ = true;
}

SaveExperienceDataClass PlayerExperienceService::GetSerializableProgress() const {
    return experienceDataSavable_.GetSerializableInformation();
}

bool PlayerExperienceService::TrySetExperienceProgress(const SaveExperienceDataClass& progress) {
    if (!possibleToAddExternalSafe_) {
        return false;
    }
    if (progress.Experience < 0 || progress.CurrentLevel < 1 || progress.CurrentLevel > kHighestLevel) {
        engine::Log::Warning(
            "Refused a cloud copy of the experience: " + std::to_string(progress.Experience) +
            " experience at level " + std::to_string(progress.CurrentLevel) + " is out of range");
        return false;
    }
    experienceDataSavable_.ChangePlayerExperienceInformation(progress.CurrentLevel, progress.Experience);
    SaveInformation();
    possibleToAddExternalSafe_ = false;
    return true;
}

void PlayerExperienceService::SubmitExperience(int exp, const std::function<void(int)>& onLevelUp,
                                               const std::function<void()>& onNoLevelUp) {
    const int level = CurrentLevel();
    const std::int64_t cap = AwardCap(level);
    const std::int64_t award = (exp > cap || level == 1) ? cap + 10 : exp;
    const int total = ClampToInt(static_cast<std::int64_t>(Experience()) + award);
    experienceDataSavable_.ChangePlayerExperience(total);
    if (onExperienceRewardedChannel_) {
        onExperienceRewardedChannel_->RaiseEvent(total);
    }
    CheckLevelUp(total, onLevelUp, onNoLevelUp);
    SaveInformation();
}

int PlayerExperienceService::GetTotalExperienceUntilLevel(int lvl) {
    return ClampToInt(TotalUntilLevel(lvl));
}

int PlayerExperienceService::GetExperienceRequiredForLevel(int lvl) {
    return ClampToInt(RequiredForLevel(lvl));
}

void PlayerExperienceService::ResetProgress() {
    experienceDataSavable_.CreateInformation(SaveSystemPaths::PlayerExperienceSavePath(GetWorld()));
    SaveInformation();
}

void PlayerExperienceService::AddPlayerLevel() {
    const int level = ClampToInt(static_cast<std::int64_t>(CurrentLevel()) + 1);
    experienceDataSavable_.ChangePlayerLevel(level);
    KCustomAnalytics::LevelUp(level);
    SaveInformation();
}

void PlayerExperienceService::ReduceLevel() {
    experienceDataSavable_.ChangePlayerLevel(std::max(1, CurrentLevel() - 1));
    SaveInformation();
}

void PlayerExperienceService::LoadExperienceInformation() {
    const std::string path = SaveSystemPaths::PlayerExperienceSavePath(GetWorld());
    const bool loaded = experienceDataSavable_.LoadInformation(GetWorld(), path);
    // A local file that must be left alone still wins over a cloud copy.
    possibleToAddExternalSafe_ = !loaded && !experienceDataSavable_.IsSavingRefused(path);
    if (!loaded) {
        ResetProgress();
    }
}

void PlayerExperienceService::CheckLevelUp(int totalExperience, const std::function<void(int)>& onLevelUp,
                                           const std::function<void()>& onNoLevelUp) {
    const int level = CurrentLevel();
    std::int64_t reached = level;
    while (TotalUntilLevel(reached + 1) <= totalExperience) {
        ++reached;
    }
    if (reached > level) {
        const int newLevel = ClampToInt(reached);
        KCustomAnalytics::LevelUp(newLevel);
        if (onLevelUp) {
            onLevelUp(newLevel);
        }
        experienceDataSavable_.ChangePlayerLevel(newLevel);
    } else if (onNoLevelUp) {
        onNoLevelUp();
    }
}

void PlayerExperienceService::SaveInformation() {
    experienceDataSavable_.SaveInformation(GetWorld(), SaveSystemPaths::PlayerExperienceSavePath(GetWorld()));
}

} // namespace vexium
