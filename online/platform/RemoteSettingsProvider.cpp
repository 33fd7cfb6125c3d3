/*
 * Keeps one set of store, data and version values per game instance and replaces it from built-in
 * assets or the remote configuration. Awake fills the set with built-in values; Initialize reloads
 * the defaults and, when online, registers for fetch results and starts the fetch, then applies
 * what is available at that moment. Each successful fetch applies again. The two remote blocks are
 * parsed and checked separately, so a refused one falls back without affecting the other. The set
 * lives in the game instance, not the component, so the static getters read it without a provider.
 */
#include "online/platform/RemoteSettingsProvider.h"

#include "core/utilities/StartupLog.h"
#include "engine/device/Device.h"
#include "engine/persist/JsonDocument.h"
#include "engine/platform/Log.h"
#include "online/platform/OnlineServiceKeys.h"

#include <exception>

namespace vexium {

namespace {

// The block parsed from `text`, or why it is refused: it does not parse, holds a field of the wrong
// kind or below 0, or leaves out a field the game reads.
template <class Settings>
std::optional<Settings> ParseSettingsBlock(std::string_view text, std::string& why) {
    const engine::JsonParseResult parsed = engine::ParseJsonDocument(text, true);
    if (!parsed.Ok()) {
        why = parsed.error;
        return std::nullopt;
    }
    // Checked before FromJson, because StoreSettings::FromJson reads an absent number as 0 and
    // would not report it. A store block without the secret gacha price stops here with "it leaves
    // out gachaPrices.secret".
    if (const std::optional<std::string> missing = Settings::MissingField(*parsed.json)) {
        why = "it leaves out " + *missing;
        return std::nullopt;
    }
    try {
        return Settings::FromJson(*parsed.json);
    } catch (const std::exception& error) {
        why = error.what();
        return std::nullopt;
    }
}

// The remote block, or the built-in one when the remote one is refused.
template <class Settings>
Settings RemoteOrBuiltIn(std::string_view text, std::string_view key, const Settings& builtIn) {
    std::string why;
    if (std::optional<Settings> remote = ParseSettingsBlock<Settings>(text, why)) {
        return *remote;
    }
    engine::Log::Warning("RSP: the remote \"" + std::string(key) + "\" block is refused (" + why +
                         "); the built-in one applies");
    return builtIn;
}

} // namespace

RemoteSettingsProvider::Values& RemoteSettingsProvider::Current() {
    return GameInstance::Current().Part<Values>();
}

const std::string& RemoteSettingsProvider::MinSupportedVersionNumber() {
    return Current().minSupportedVersionNumber;
}

// The reference points into the shared values, so the next apply changes what it shows; a
// reference to a single coin pack may not outlive that apply.
const StoreSettings& RemoteSettingsProvider::GetStoreSettings() {
    return Current().storeSettings;
}

const DataSettings& RemoteSettingsProvider::GetDataSettings() {
    return Current().dataSettings;
}

MulticastEvent<>& RemoteSettingsProvider::OnSettingsUpdatedEvent() {
    return Current().onSettingsUpdated;
}

void RemoteSettingsProvider::Awake() {
    SingletonComponent::Awake();
    // A second provider stops here, before it can overwrite values the one in use may already have
    // applied.
    if (I() != this) {
        return;
    }
    GetWorld().DontDestroyOnLoad(GetGameObject());
    LoadDefaults();
    // In force until the first apply, so no reader ever sees unset values.
    Values& values = Current();
    values.minSupportedVersionNumber = ApplicationVersion();
    values.storeSettings = builtInStore_;
    values.dataSettings = builtInData_;
}

void RemoteSettingsProvider::Initialize(bool canInitialize) {
    RemoteSettingsProvider* const provider = I();
    if (provider == nullptr) {
        engine::Log::Warning("RSP: there is no remote settings provider; the built-in settings stay");
        return;
    }
    provider->Begin(canInitialize);
}

void RemoteSettingsProvider::Begin(bool canInitialize) {
    engine::World& world = GetWorld();
    StartupLog::Write(world, "RSP: Start Initialize");
    LoadDefaults();
    LocalRemoteConfig* const config = LocalRemoteConfig::I();
    const bool online = canInitialize && config != nullptr;
    if (online) {
        if (const std::optional<OnlineServiceKeys> keys = OnlineServiceKeys::Load(world.Assets())) {
            config->SetEnvironmentID(keys->remoteSettingsEnvironmentId);
        }
        StartupLog::Write(world, "RSP: Initialized");
        // The listener is added before the fetch starts, so a fetch that completes at once is not
        // missed.
        config->FetchCompleted.AddListener(this, &RemoteSettingsProvider::HandleRemoteSettings);
        config->FetchConfigs(UserAttributes{}, AppAttributes{ApplicationVersion()});
    }
    // Runs without waiting for the fetch to complete: the configuration's present content applies
    // now, or the built-in values when offline, and HandleRemoteSettings repeats it once a fetch
    // succeeds.
    ApplyRemoteSettings(online);
    StartupLog::Write(world, "RSP: Start done");
}

void RemoteSettingsProvider::HandleRemoteSettings(ConfigRequestStatus status) {
    // A fetch with another status changes nothing: the values already applied stay and no event is
    // raised.
    if (status == ConfigRequestStatus::Success) {
        ApplyRemoteSettings(true);
    }
}

void RemoteSettingsProvider::ApplyRemoteSettings(bool isInitialized) {
    Values& values = Current();
    const LocalRemoteConfig* const config = LocalRemoteConfig::I();
    if (isInitialized && config != nullptr) {
        values.minSupportedVersionNumber = config->GetString(MinSupportedVersionKey, ApplicationVersion());
        // The built-in text is the default passed to GetJson, while the parsed built-in block
        // replaces a text that is refused.
        values.storeSettings = RemoteOrBuiltIn(config->GetJson(StoreSettingsKey, defaultStoreSettings_),
                                               StoreSettingsKey, builtInStore_);
        values.dataSettings = RemoteOrBuiltIn(config->GetJson(DataSettingsKey, defaultDataSettings_),
                                              DataSettingsKey, builtInData_);
    } else {
        values.minSupportedVersionNumber = ApplicationVersion();
        values.storeSettings = builtInStore_;
        values.dataSettings = builtInData_;
    }
    StartupLog::Write(GetWorld(), "RSP: Pulled");
    // Raised last, so a listener that reads the getters finds all three values from the same
    // apply.
    values.onSettingsUpdated.Invoke();
}

void RemoteSettingsProvider::LoadDefaults() {
    const engine::Resources& assets = GetWorld().Assets();
    const std::optional<StoreSettings> store = StoreSettings::Load(assets);
    const std::optional<DataSettings> data = DataSettings::Load(assets);
    builtInStore_ = store.value_or(StoreSettings{});
    builtInData_ = data.value_or(DataSettings{});
    defaultStoreSettings_ =
        assets.LoadText(engine::Resources::JsonFileOf(StoreSettings::kAssetPath)).value_or(std::string());
    defaultDataSettings_ =
        assets.LoadText(engine::Resources::JsonFileOf(DataSettings::kAssetPath)).value_or(std::string());
}

std::string RemoteSettingsProvider::ApplicationVersion() const {
    // Asked of the world's device, made when the world has none yet, so the minimum supported
    // version starts as this build's own and never as an empty text that no version parses.
    return GetWorld().System<engine::Device>().ApplicationVersion();
}

} // namespace vexium
