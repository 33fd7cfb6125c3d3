// The game's data-file loaders fed arbitrary text: the first byte picks the loader (AssetLoaderTable.h
// holds one for every data file under assets/, then come the desktop's look and tone tables, the
// input actions and the input scripts), the second byte the variant of a folder's loader (the enemy
// kind), the rest is the file. A bad file is refused with an exception or an error, never a crash or
// undefined behaviour. Each seed under corpus/asset_loaders/ is named by the entry its first byte picks:
// an entry put in the middle of the table moves the seeds after it, which are renumbered with it.

#include "AssetLoaderTable.h"

#include "core/input/VexiumInputActions.h"
#include "core/utilities/EnumExtensions.h"
#include "engine/desktop/LookTable.h"
#include "engine/desktop/ToneTable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/persist/JsonDocument.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Log.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string_view EnemyKind(std::uint8_t pick) {
    constexpr auto& kinds = vexium::EnumNames<vexium::EnemyType>::entries;
    return kinds[pick % (sizeof(kinds) / sizeof(kinds[0]))].name;
}

// The entries after the table's, in this order.
enum class Extra : std::size_t { Looks, Tones, Curve, InputActions, InputScript, Count };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    static const bool quiet = [] {
        engine::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::vector<asset_fuzz::AssetLoader>& loaders = asset_fuzz::AssetLoaders();
    const std::size_t choice = data[0] % (loaders.size() + static_cast<std::size_t>(Extra::Count));
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    if (choice == loaders.size() + static_cast<std::size_t>(Extra::InputActions)) {
        (void)vexium::VexiumInputActions::CheckAsset(text);
        return 0;
    }
    if (choice == loaders.size() + static_cast<std::size_t>(Extra::InputScript)) {
        (void)engine::InputScript::Parse(text);
        return 0;
    }
    const engine::JsonParseResult parsed = engine::ParseJsonDocument(text, true);
    if (!parsed.Ok()) {
        return 0;
    }
    const nlohmann::json& json = *parsed.json;
    try {
        if (choice < loaders.size()) {
            loaders[choice].load(json, EnemyKind(data[1]));
        } else if (choice == loaders.size() + static_cast<std::size_t>(Extra::Looks)) {
            std::vector<std::string> problems;
            (void)engine::desktop::LookTable::FromJson(json, problems);
        } else if (choice == loaders.size() + static_cast<std::size_t>(Extra::Tones)) {
            std::vector<std::string> problems;
            (void)engine::desktop::ToneTable::FromJson(json, problems);
        } else if (const auto curve = engine::AnimationCurve::FromJson(json)) {
            for (const float time : {-1.0f, 0.0f, 0.5f, 1.0f, 1e30f}) {
                (void)curve->Evaluate(time);
            }
        }
    } catch (const std::exception&) {
        // A bad file, refused as it must be.
    }
    return 0;
}
