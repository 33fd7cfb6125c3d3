#pragma once

#include "core/events/MulticastEvent.h"
#include "core/services/SingletonComponent.h"
#include "online/platform/DataSettings.h"
#include "online/platform/LocalRemoteConfig.h"
#include "online/platform/StoreSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexium {

// The store's prices, the energy figures and the oldest supported version, which the remote
// configuration may change without a new build. Until the online start-up applies them the built-in
// values hold ("Settings/StoreSettings", "Settings/DataSettings" and the application's version):
// the values are never unset. Initialize applies them at once, and again after each successful
// fetch; every apply replaces all three together and raises OnSettingsUpdatedEvent.
//
// A remote block that does not parse, or that leaves out a field the game reads (a price, one of
// the store's coin packs), is refused with a warning and its built-in block applies instead, so no
// price turns free and no missing pack is read.
class RemoteSettingsProvider : public SingletonComponent<RemoteSettingsProvider> {
public:
    static constexpr std::string_view MinSupportedVersionKey = "MinSupportedVersion";
    static constexpr std::string_view StoreSettingsKey = "StoreSettings";
    static constexpr std::string_view DataSettingsKey = "DataSettings";

    // Called once by the online start-up: true when the game may go online (fetch, then apply the
    // remote values), false when not (the built-in values only).
    static void Initialize(bool canInitialize);

    static const std::string& MinSupportedVersionNumber();
    static const StoreSettings& GetStoreSettings();
    static const DataSettings& GetDataSettings();
    // Raised after every apply.
    static MulticastEvent<>& OnSettingsUpdatedEvent();

protected:
    RemoteSettingsProvider& GetCurrentInstance() override { return *this; }
    void Awake() override;

private:
    // The values in force in the current game instance.
    struct Values {
        std::string minSupportedVersionNumber;
        StoreSettings storeSettings;
        DataSettings dataSettings;
        MulticastEvent<> onSettingsUpdated;
    };
    static Values& Current();

    void LoadDefaults();
    void Begin(bool canInitialize);
    void HandleRemoteSettings(ConfigRequestStatus status);
    void ApplyRemoteSettings(bool isInitialized);
    std::string ApplicationVersion() const;

    std::string defaultStoreSettings_;
    std::string defaultDataSettings_;
    StoreSettings builtInStore_;
    DataSettings builtInData_;
};

} // namespace vexium
