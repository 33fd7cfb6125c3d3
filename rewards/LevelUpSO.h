#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace vexium {

// The in-run level curve: level L is completed by L x firstTenLevels experience for the first ten
// levels and L x fromTenAndAhead from level 11 on, counted inside each level.
class LevelUpSO {
public:
    static constexpr std::string_view kAssetPath = "Rewards/LevelUp";
    static constexpr int LastLevelOfFirstStep = 10;

    LevelUpSO() = default;
    LevelUpSO(int firstTenLevels, int fromTenAndAhead)
        : firstTenLevels_(firstTenLevels), fromTenAndAhead_(fromTenAndAhead) {}

    // Throws for a missing field and for a factor of 0 or less, which would make a level free and
    // the level check never end.
    static LevelUpSO FromJson(const nlohmann::json& json);

    int FirstTenLevels() const { return firstTenLevels_; }
    int FromTenAndAhead() const { return fromTenAndAhead_; }
    // The experience that completes `level`.
    float TargetOf(int level) const {
        return static_cast<float>(level *
                                  (level <= LastLevelOfFirstStep ? firstTenLevels_ : fromTenAndAhead_));
    }

private:
    int firstTenLevels_ = 10;
    int fromTenAndAhead_ = 15;
};

} // namespace vexium
