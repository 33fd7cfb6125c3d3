#pragma once

#include "core/types/RewardWithAmount.h"
#include "engine/persist/Resources.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace vexium {

// One chest of the chapter-chest track.
struct ChapterChestItem {
    // The chapter the chest belongs to, counted from 1.
    int chapterNumber = 1;
    // The best kill score in that chapter's location that opens the chest, when it is not the
    // chapter's last one.
    int amountToKill = 0;
    // The chest opens for clearing the chapter.
    bool isLastOneInChapter = false;
    std::vector<RewardWithAmount> reward;
};

// The chapter-chest track, in claim order, read from "Data/ChapterChests". The locations service
// holds it for the chapter-chest popup and the home screen's badge.
struct ChapterChestSO {
    static constexpr std::string_view kAssetPath = "Data/ChapterChests";

    std::vector<ChapterChestItem> chapterChestItems;

    // Nothing, with an error logged, when the file is missing or not sound.
    static std::optional<ChapterChestSO> Load(const engine::Resources& assets, int chapters);
    // Throws engine::JsonFieldError for an empty track, a chapter outside 1 to `chapters` (the popup
    // reads that chapter's location), a kill count below 1 where the chest asks for one, or a reward
    // of an unknown kind, of Experience (which no grant credits) or an amount below 1.
    static ChapterChestSO FromJson(const nlohmann::json& json, int chapters);
};

} // namespace vexium
