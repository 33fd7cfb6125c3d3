// The settings the remote configuration may change: the built-in values until the first apply, one
// apply offline, two online, and remote blocks refused for the built-in ones when they cannot be
// trusted.

#include "core/events/ListenerToken.h"
#include "core/services/GameInstance.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/platform/Log.h"
#include "online/platform/LocalRemoteConfig.h"
#include "online/platform/OnlineServiceKeys.h"
#include "online/platform/RemoteSettingsProvider.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace vexium;

namespace {

constexpr const char* kRemoteStore = R"({
  "coins": [{"priceGems": 60, "coinsReward": 1100}, {"priceGems": 210, "coinsReward": 5200},
            {"priceGems": 520, "coinsReward": 16000}],
  "gachaPrices": {"lab": 110, "secret": 310}, "gachaValues": {"lab": 120, "secret": 320},
  "comboPrices": {"x5Combo": 1400, "x10Combo": 2600},
  "dailyShopSettings": {"priceWeaponShards": 55, "priceXpBoost": 35, "priceAugmentShardsTwo": 2100}
})";
constexpr const char* kRemoteData = R"({"energy": {"restoreTime": 500, "max": 25, "gemPrice": 15}})";

// A world holding the settings and the stand-in configuration, its own game instance.
class RemoteSettingsWorld {
public:
    RemoteSettingsWorld() {
        // Set before the provider exists, because the provider gives this version as the minimum
        // supported one until a remote value is applied.
        world_.System<engine::Device>().SetApplicationVersion("1.4.2");
        engine::GameObject& object = world_.CreateGameObject("RemoteSettingsProvider");
        object.AddComponent<LocalRemoteConfig>();
        object.AddComponent<RemoteSettingsProvider>();
        RemoteSettingsProvider::OnSettingsUpdatedEvent().AddListener(token_, [this] { ++updates; });
        // Loaded straight from the assets, past the provider, so the tests compare against values
        // that no apply can have changed.
        builtInStore = *StoreSettings::Load(world_.Assets());
        builtInData = *DataSettings::Load(world_.Assets());
    }
    void Frames(int count) { world_.StepFrames(count); }
    LocalRemoteConfig::Server& Server() { return LocalRemoteConfig::CurrentServer(); }
    engine::World& World() { return world_; }

    int updates = 0;
    StoreSettings builtInStore;
    DataSettings builtInData;

private:
    // Declared before the world, so the game instance exists before the first component is created
    // and outlives the last one.
    const GameInstance instance_;
    engine::World world_;
    ListenerToken token_;
};

TEST(RemoteSettings, TheBuiltInValuesHoldBeforeAnyApply) {
    RemoteSettingsWorld game;
    EXPECT_EQ(game.updates, 0);
    EXPECT_EQ(RemoteSettingsProvider::MinSupportedVersionNumber(), "1.4.2");
    // An assertion that stops the test, since the next line indexes the list.
    ASSERT_EQ(RemoteSettingsProvider::GetStoreSettings().coins.size(), StoreSettings::kShownCoinPacks);
    EXPECT_EQ(RemoteSettingsProvider::GetStoreSettings().coins[1].priceGems,
              game.builtInStore.coins[1].priceGems);
    EXPECT_GT(RemoteSettingsProvider::GetDataSettings().energy.gemPrice, 0) << "no refill is free";
}

TEST(RemoteSettings, OfflineAppliesTheBuiltInValuesOnceAndFetchesNothing) {
    RemoteSettingsWorld game;
    // The server holds values that differ visibly, such as 9.0.0 against the application's 1.4.2,
    // so an offline start that did read them would be caught.
    game.Server().values = {{"MinSupportedVersion", "9.0.0"}, {"StoreSettings", kRemoteStore}};
    RemoteSettingsProvider::Initialize(false);
    // Online, one frame is enough for the fetch to be answered; three leave room for a fetch that
    // should not happen.
    game.Frames(3);
    EXPECT_EQ(game.updates, 1);
    EXPECT_EQ(game.Server().fetches, 0);
    EXPECT_EQ(RemoteSettingsProvider::MinSupportedVersionNumber(), "1.4.2") << "nothing counts as outdated";
    EXPECT_EQ(RemoteSettingsProvider::GetStoreSettings().coins[0].priceGems,
              game.builtInStore.coins[0].priceGems);
}

TEST(RemoteSettings, OnlineAppliesTheBuiltInValuesAtOnceAndTheRemoteOnesAfterTheFetch) {
    RemoteSettingsWorld game;
    game.Server().values = {
        {"MinSupportedVersion", "2.0.0"}, {"StoreSettings", kRemoteStore}, {"DataSettings", kRemoteData}};
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    RemoteSettingsProvider::Initialize(true);
    // The first apply happens inside Initialize, before any frame, so a caller has usable settings
    // as soon as it returns.
    EXPECT_EQ(game.updates, 1);
    EXPECT_EQ(RemoteSettingsProvider::MinSupportedVersionNumber(), "1.4.2") << "the cache is empty at first";
    game.Frames(1);
    EXPECT_EQ(game.updates, 2);
    EXPECT_EQ(RemoteSettingsProvider::MinSupportedVersionNumber(), "2.0.0");
    // Values from different depths of both blocks, the third coin pack, a nested shop price and
    // the energy price, show that the blocks were taken whole.
    EXPECT_EQ(RemoteSettingsProvider::GetStoreSettings().coins[2].coinsReward, 16000);
    EXPECT_EQ(RemoteSettingsProvider::GetStoreSettings().dailyShopSettings.priceAugmentShardsTwo, 2100);
    EXPECT_EQ(RemoteSettingsProvider::GetDataSettings().energy.gemPrice, 15);
    EXPECT_EQ(game.Server().fetches, 1);
    EXPECT_EQ(game.Server().lastApp.version, "1.4.2");

    const std::optional<OnlineServiceKeys> keys = OnlineServiceKeys::Load(game.World().Assets());
    ASSERT_TRUE(keys);
    EXPECT_EQ(game.Server().environmentId, keys->remoteSettingsEnvironmentId);
    // The environment id must reach the server but appear in no log line.
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find(keys->remoteSettingsEnvironmentId), std::string::npos) << line.text;
    }
}

TEST(RemoteSettings, AFailedFetchKeepsTheFirstApply) {
    RemoteSettingsWorld game;
    game.Server().values = {{"StoreSettings", kRemoteStore}};
    // The server still holds a valid store block, but the failed answer means no second apply, so
    // the count stays at 1.
    game.Server().answer = ConfigRequestStatus::Failed;
    RemoteSettingsProvider::Initialize(true);
    game.Frames(3);
    EXPECT_EQ(game.updates, 1);
    EXPECT_EQ(RemoteSettingsProvider::GetStoreSettings().coins[0].priceGems,
              game.builtInStore.coins[0].priceGems);
}

TEST(RemoteSettings, ARemoteBlockThatCannotBeTrustedIsRefusedForTheBuiltInOne) {
    struct Case {
        const char* key;
        std::string text;
        const char* says;
    };
    // The third field is text the warning must contain, mostly the path of the missing value. The
    // replacements swap one exact stretch of the valid block: 13 characters for "secret": 310 and
    // 20 for "coinsReward": 16000, quotes included. The first "60" in the text is the first pack's
    // price, which becomes -6. The second row is well formed but has two coin packs where three
    // are expected.
    const Case cases[] = {
        {"StoreSettings", "{\"coins\": [", "StoreSettings"},
        {"StoreSettings",
         R"({"coins": [{"priceGems": 60, "coinsReward": 1100}, {"priceGems": 210, "coinsReward": 5200}],
          "gachaPrices": {"lab": 1, "secret": 1}, "gachaValues": {"lab": 1, "secret": 1},
          "comboPrices": {"x5Combo": 1, "x10Combo": 1},
          "dailyShopSettings": {"priceWeaponShards": 1, "priceXpBoost": 1, "priceAugmentShardsTwo": 1}})",
         "leaves out coins"},
        {"StoreSettings",
         std::string(kRemoteStore)
             .replace(std::string(kRemoteStore).find("\"secret\": 310"), 13, "\"other\": 1"),
         "leaves out gachaPrices.secret"},
        {"StoreSettings",
         std::string(kRemoteStore)
             .replace(std::string(kRemoteStore).find("\"coinsReward\": 16000"), 20, "\"coins\": 1"),
         "leaves out coins[2].coinsReward"},
        {"StoreSettings", std::string(kRemoteStore).replace(std::string(kRemoteStore).find("60"), 2, "-6"),
         "priceGems"},
        {"DataSettings", R"({"energy": {"restoreTime": 500, "max": 25}})", "leaves out energy.gemPrice"},
        {"DataSettings", "[]", "leaves out energy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new world for each case, so the update count starts at 0 and no settings remain from
        // the case before.
        RemoteSettingsWorld game;
        game.Server().values = {{"StoreSettings", kRemoteStore}, {"DataSettings", kRemoteData}};
        // Both blocks start out valid and just one is overwritten, which lets the checks below see
        // that the other is still applied.
        game.Server().values[c.key] = c.text;
        const engine::LogCapture log(engine::LogCapture::Echo::Off);
        RemoteSettingsProvider::Initialize(true);
        game.Frames(1);
        // A refused block does not cancel the second apply; it only changes where that block's
        // values come from.
        ASSERT_EQ(game.updates, 2);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 std::string("remote \"") + c.key + "\" block is refused"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.says));
        const StoreSettings& store = RemoteSettingsProvider::GetStoreSettings();
        const DataSettings& data = RemoteSettingsProvider::GetDataSettings();
        if (std::string(c.key) == "StoreSettings") {
            // A refused block is dropped as a whole. In the row without gachaPrices.secret the
            // coin prices are valid, yet they too must come from the built-in settings.
            EXPECT_EQ(store.coins[0].priceGems, game.builtInStore.coins[0].priceGems);
            EXPECT_EQ(store.gachaPrices.secret, game.builtInStore.gachaPrices.secret);
            EXPECT_EQ(data.energy.gemPrice, 15) << "the sound block still applies";
        } else {
            EXPECT_EQ(data.energy.gemPrice, game.builtInData.energy.gemPrice);
            EXPECT_EQ(store.coins[0].priceGems, 60) << "the sound block still applies";
        }
    }
}

} // namespace
