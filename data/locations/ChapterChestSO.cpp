#include "data/locations/ChapterChestSO.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/RewardListJson.h"
#include "engine/persist/JsonValue.h"

#include <string>

namespace vexium {

namespace {

// More than any run could kill.
constexpr int kMaxKills = 100000;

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
        item.reward = ReadRewardList(row["reward"]);
        config.chapterChestItems.push_back(std::move(item));
    }
    if (config.chapterChestItems.empty()) {
        track.Fail("the track needs at least one chest");
    }
    return config;
}

} // namespace vexium
