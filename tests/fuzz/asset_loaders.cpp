// The game's data-file loaders fed arbitrary text: the first byte picks the loader, the rest is the
// file. A bad file is refused with an exception or an error, never a crash or undefined behaviour.

#include "data/augments/AugmentDataTable.h"
#include "data/evolve/LevelTreeConfigSO.h"
#include "data/tasks/DailyWeeklyTaskTables.h"
#include "data/weapons/WeaponDataTable.h"
#include "enemies/EnemyLocationMultipliersContainerSo.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "enemies/shared/LocationLayout.h"
#include "engine/input/InputAssetParser.h"
#include "engine/math/AnimationCurve.h"
#include "engine/persist/JsonDocument.h"
#include "hero/HeroStatsSO.h"
#include "weapons/WeaponSO.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>

namespace {

using Loader = std::function<void(const nlohmann::json&)>;

const Loader kLoaders[] = {
    [](const nlohmann::json& json) { (void)vexium::WeaponDataTable::FromJson(json); },
    [](const nlohmann::json& json) { (void)vexium::AugmentDataTable::FromJson(json); },
    [](const nlohmann::json& json) { (void)vexium::LevelTreeConfigSO::FromJson(json); },
    [](const nlohmann::json& json) { (void)vexium::DailyWeeklyTaskTables::FromJson(json); },
    [](const nlohmann::json& json) { (void)vexium::HeroStatsSO::FromJson(json); },
    [](const nlohmann::json& json) { (void)vexium::LocationLayout::FromJson(json); },
    [](const nlohmann::json& json) {
        (void)vexium::EnemyTemplateLibrary::FromJson(json, vexium::EnemyType::Bluo);
    },
    [](const nlohmann::json& json) { (void)vexium::EnemyLocationMultipliersContainerSo::FromJson(json); },
    [](const nlohmann::json& json) { (void)vexium::WeaponTuning::FromJson(json); },
    [](const nlohmann::json& json) {
        if (const auto curve = engine::AnimationCurve::FromJson(json)) {
            for (const float time : {-1.0f, 0.0f, 0.5f, 1.0f, 1e30f}) {
                (void)curve->Evaluate(time);
            }
        }
    },
};
constexpr std::size_t kLoaderCount = sizeof(kLoaders) / sizeof(kLoaders[0]);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t choice = data[0];
    if (choice == kLoaderCount) {
        // The input asset parser reads the text itself.
        (void)engine::ParseInputAsset(text);
        return 0;
    }
    const engine::JsonParseResult parsed = engine::ParseJsonDocument(text, true);
    if (!parsed.Ok()) {
        return 0;
    }
    try {
        kLoaders[choice % kLoaderCount](*parsed.json);
    } catch (const std::exception&) {
        // A bad file, refused as it must be.
    }
    return 0;
}
