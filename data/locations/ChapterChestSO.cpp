#include "data/locations/ChapterChestSO.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/JsonEnumField.h"
#include "engine/persist/JsonValue.h"

#include <string>

namespace vexium {

namespace {

// More than any run could kill, or grant.
constexpr int kMaxKills = 100000;
constexpr int kMaxRewardAmount = 1000000;

} // namespace

std::optional<ChapterChestSO> ChapterChestSO::Load(const engine::Resources& assets, int chapters) {
    return LoadDataFile<ChapterChestSO>(
        assets, kAssetPath, "Chapter chests",
        [chapters](const nlohmann::json& json) { return FromJson(json, chapters); });
}

ChapterChestSO ChapterChestSO::FromJson(const nlohmann::json& json, int chapters) {
    const engine::JsonValue root(json);
    const engine::JsonValue track = root["chapterChestItems"];
    ChapterChestSO config;
    for (const engine::JsonValue& row : track.Elements()) {
        ChapterChestItem item;
        const engine::JsonValue chapter = row["chapterNumber"];
        item.chapterNumber = chapter.Int();
        if (item.chapterNumber < 1 || item.chapterNumber > chapters) {
            chapter.Fail("there is no chapter " + std::to_string(item.chapterNumber) +
                         " (the chapters are 1 to " + std::to_string(chapters) + ")");
        }
        item.isLastOneInChapter = row.BoolOr("isLastOneInChapter", false);
        item.amountToKill =
            item.isLastOneInChapter ? row.IntOr("amountToKill", 0) : row["amountToKill"].IntIn(1, kMaxKills);
        for (const engine::JsonValue& entry : row["reward"].Elements()) {
            RewardWithAmount reward;
            reward.type = JsonEnumField<RewardTypes>(entry["type"]);
            reward.amount = entry["amount"].IntIn(1, kMaxRewardAmount);
            reward.isLvlReward = entry.BoolOr("isLvlReward", false);
            item.reward.push_back(reward);
        }
        config.chapterChestItems.push_back(std::move(item));
    }
    if (config.chapterChestItems.empty()) {
        track.Fail("the track needs at least one chest");
    }
    return config;
}

} // namespace vexium
