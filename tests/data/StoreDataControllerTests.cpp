#include "core/SaveTestSupport.h"
#include "core/channels/IntEventChannelSO.h"
#include "core/events/ListenerToken.h"
#include "data/store/StoreDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/persist/BinarySerializer.h"
#include "engine/platform/Log.h"
#include "support/HeardChannel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace vexium;
using save_test::Damage;

namespace {

const engine::DateTime kStart(2024, 3, 5, 10, 0, 0);
constexpr const char* kFile = "ShopDataControlleroffline.dat";

SaveShopDataClass DefaultsAt(engine::DateTime now) {
    SaveShopDataClass progress;
    progress.SecretAdAvailable = true;
    progress.LabAdAvailable = true;
    progress.ComboCounter = 40;
    progress.SpecialOfferRefreshTime = now.AddHours(12);
    progress.SpecialOfferIsUnlocked = true;
    progress.FirstTimeLoginDate = now;
    progress.ThirdDailyShopItemTime = now.AddHours(1);
    progress.DailyShopRefreshTime = now.AddHours(24);
    progress.DailyShopWeaponType = WeaponType::Pistol;
    return progress;
}

using Heard = test_support::HeardChannel;

class StoreDataControllerTest : public ::testing::Test {
protected:
    StoreDataController& Boot(engine::DateTime now = kStart) {
        session_.reset();
        StoreDataController::ResetInstance();
        WeaponDataController::ResetInstance();
        session_.emplace(folder_.Path(), save_test::kOffline);
        World().Clock().SetFixed(now);
        StoreDataController& store =
            World().CreateGameObject("PlayerData").AddComponent<StoreDataController>();
        store.SetOnLabKeyValueChangedChannel(labKeys_.channel);
        store.SetOnSecretKeyValueChangedChannel(secretKeys_.channel);
        store.LoadData();
        return store;
    }

    StoreDataController& BootWith(const SaveShopDataClass& progress, engine::DateTime now = kStart) {
        session_.reset();
        EXPECT_TRUE(engine::SaveRecordFile(engine::DataFolder(folder_.Path()), kFile, progress));
        return Boot(now);
    }

    void RemoveFile() { std::filesystem::remove(folder_.Path() / kFile); }
    engine::World& World() { return session_->World(); }
    bool FileExists() const { return std::filesystem::exists(folder_.Path() / kFile); }
    std::string FileBytes() const { return save_test::ReadFile(folder_.Path() / kFile); }

    void TearDown() override {
        session_.reset();
        StoreDataController::ResetInstance();
        WeaponDataController::ResetInstance();
    }

    save_test::TempFolder folder_;
    std::optional<save_test::Session> session_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    Heard labKeys_;
    Heard secretKeys_;
};

TEST_F(StoreDataControllerTest, ANewPlayerGetsTheStartingStoreAndNoFileUntilTheFirstChange) {
    StoreDataController& store = Boot();

    EXPECT_EQ(store.Progress(), DefaultsAt(kStart));
    EXPECT_TRUE(log_.Contains("There is no Shop data!"));
    EXPECT_TRUE(log_.Contains("No Shop data to delete."));
    EXPECT_FALSE(FileExists());
    EXPECT_FALSE(store.IsExperienceBoostActive()) << "the reset's boost time alone does nothing";

    store.LabKeysRewarded(2, true);
    SaveShopDataClass expected = DefaultsAt(kStart);
    expected.CurrentLabKeys = 2;
    expected.TotalLabKeys = 2;
    EXPECT_EQ(Boot().Progress(), expected);
}

TEST_F(StoreDataControllerTest, ADamagedFileGivesTheStartingStoreNotABlankOne) {
    for (const Damage damage : {Damage::CutShort, Damage::FlippedByte}) {
        for (const auto& name : save_test::FilesStartingWith(folder_.Path(), kFile)) {
            std::filesystem::remove(folder_.Path() / name);
        }
        Boot().SecretKeysRewarded(9, true);
        const std::string damaged = save_test::Damaged(FileBytes(), damage);
        save_test::WriteFile(folder_.Path() / kFile, damaged);
        log_.Clear();

        StoreDataController& store = Boot(kStart.AddHours(3));

        EXPECT_EQ(store.Progress(), DefaultsAt(kStart.AddHours(3)));
        EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Deserialization failed: "));
        const auto copies = save_test::FilesStartingWith(folder_.Path(), std::string(kFile) + ".damaged-");
        ASSERT_EQ(copies.size(), 1U);
        EXPECT_EQ(save_test::ReadFile(folder_.Path() / copies.front()), damaged);
    }
}

TEST_F(StoreDataControllerTest, KeyRewardsRaiseAGainAndSpendsFloorSilently) {
    SaveShopDataClass start = DefaultsAt(kStart);
    start.CurrentLabKeys = 1;
    start.CurrentSecretKeys = 4;
    StoreDataController& store = BootWith(start);

    store.LabKeysSpend(3);
    store.SecretKeysSpend(1);
    EXPECT_EQ(store.Progress().CurrentLabKeys, 0);
    EXPECT_EQ(store.Progress().CurrentSecretKeys, 3);
    EXPECT_TRUE(labKeys_.values.empty());
    EXPECT_TRUE(secretKeys_.values.empty());

    store.LabKeysRewarded(5, false);
    store.SecretKeysRewarded(2, true);
    store.SecretKeysRewarded(1, false);
    EXPECT_EQ(labKeys_.values, std::vector<int>{-1});
    EXPECT_EQ(secretKeys_.values, std::vector<int>{-1});

    const SaveShopDataClass saved = Boot().Progress();
    EXPECT_EQ(saved.CurrentLabKeys, 5);
    EXPECT_EQ(saved.TotalLabKeys, 5);
    EXPECT_EQ(saved.CurrentSecretKeys, 6);
    EXPECT_EQ(saved.TotalSecretKeys, 3);
}

TEST_F(StoreDataControllerTest, TheComboCounterStartsAgainWhenItRunsOut) {
    struct Case {
        int counter;
        int draws;
        int expected;
    };
    const std::vector<Case> cases = {{5, 5, 40}, {7, 5, 2}, {3, 10, 40}, {40, 10, 30}, {0, 5, 40}};
    for (const Case& c : cases) {
        SaveShopDataClass start = DefaultsAt(kStart);
        start.ComboCounter = c.counter;
        StoreDataController& store = BootWith(start);

        store.UpdateCombo(c.draws);

        EXPECT_EQ(store.Progress().ComboCounter, c.expected) << c.counter << " - " << c.draws;
        EXPECT_EQ(Boot().Progress().ComboCounter, c.expected);
    }
}

TEST_F(StoreDataControllerTest, FreeBoxesReturnAtTheFirstCheckAfterTheirTime) {
    struct Case {
        const char* name;
        void (StoreDataController::*take)();
        bool SaveShopDataClass::*available;
        double hours;
    };
    const std::vector<Case> cases = {
        {"lab", &StoreDataController::LabByAd, &SaveShopDataClass::LabAdAvailable, 24},
        {"secret", &StoreDataController::SecretByAd, &SaveShopDataClass::SecretAdAvailable, 72},
    };
    for (const Case& c : cases) {
        RemoveFile();
        StoreDataController& store = Boot();
        (store.*c.take)();
        EXPECT_FALSE(store.Progress().*c.available) << c.name;

        World().Clock().SetFixed(kStart.AddHours(c.hours));
        store.CheckRefreshTime();
        EXPECT_FALSE(store.Progress().*c.available) << c.name << ": exactly at its time";
        EXPECT_FALSE(Boot(kStart.AddHours(c.hours)).Progress().*c.available) << c.name;

        StoreDataController& later = Boot(kStart.AddHours(c.hours).Add(engine::TimeSpan(1)));
        later.CheckRefreshTime();
        EXPECT_TRUE(later.Progress().*c.available) << c.name;
        EXPECT_TRUE(Boot().Progress().*c.available) << c.name << ": saved";
    }
}

TEST_F(StoreDataControllerTest, TheSpecialOfferAlternatesAndATakenOfferStaysTaken) {
    StoreDataController& store = Boot();
    store.SetSpecialOfferBought();

    World().Clock().SetFixed(kStart.AddHours(13));
    store.RefreshSpecialOffer();
    EXPECT_FALSE(store.Progress().SpecialOfferIsUnlocked);
    EXPECT_EQ(store.Progress().SpecialOfferRefreshTime, kStart.AddHours(25));

    World().Clock().SetFixed(kStart.AddHours(14));
    store.RefreshSpecialOffer();
    EXPECT_TRUE(store.Progress().SpecialOfferIsUnlocked);
    EXPECT_EQ(store.Progress().SpecialOfferRefreshTime, kStart.AddHours(26));

    const SaveShopDataClass saved = Boot().Progress();
    EXPECT_TRUE(saved.SpecialOfferIsUnlocked);
    EXPECT_TRUE(saved.SpecialOfferIsBought);
}

TEST_F(StoreDataControllerTest, TheExperienceBoostLastsOneHourFromItsPurchase) {
    struct Case {
        double minutesLater;
        bool active;
    };
    const std::vector<Case> cases = {{0, true}, {59, true}, {60, false}, {61, false}};
    StoreDataController& store = Boot();
    store.SetThirdDailyShopItemBought();
    for (const Case& c : cases) {
        EXPECT_EQ(Boot(kStart.AddMinutes(c.minutesLater)).IsExperienceBoostActive(), c.active)
            << c.minutesLater;
    }
}

TEST_F(StoreDataControllerTest, ANewDailyPeriodPutsEveryItemBackOnSaleForTheEquippedWeapon) {
    StoreDataController& store = Boot();
    store.SetFirstDailyShopItemBought();
    store.SetSecondDailyShopItemBought();
    store.SetFourthDailyShopItemBought();
    World().Clock().SetFixed(kStart.AddHours(23.5));
    store.SetThirdDailyShopItemBought();
    EXPECT_TRUE(store.IsExperienceBoostActive());
    EXPECT_TRUE(Boot().Progress().IsFourthDailyShopItemAvailable);

    StoreDataController& next = Boot(kStart.AddHours(24.2));
    WeaponDataController& weapons = next.GetGameObject().AddComponent<WeaponDataController>();
    weapons.LoadData();
    weapons.EquipWeapon(WeaponType::Sniper);
    next.UpdateDailyShopTime();

    SaveShopDataClass expected = DefaultsAt(kStart);
    expected.DailyShopRefreshTime = kStart.AddHours(48.2);
    expected.ThirdDailyShopItemTime = kStart.AddHours(25.2);
    expected.DailyShopWeaponType = WeaponType::Sniper;
    EXPECT_EQ(next.Progress(), expected);
    EXPECT_FALSE(next.IsExperienceBoostActive()) << "a boost bought late in the period stops with it";
    EXPECT_EQ(Boot().Progress(), expected);
}

TEST_F(StoreDataControllerTest, ACloudCopyIsTakenOnlyWithoutALocalFileAndWithSoundValues) {
    SaveShopDataClass cloud = DefaultsAt(kStart.AddDays(-30));
    cloud.CurrentSecretKeys = 3;
    cloud.TotalSecretKeys = 7;
    cloud.ComboCounter = 12;
    cloud.DailyShopWeaponType = WeaponType::Lopata;

    struct Case {
        const char* name;
        void (*spoil)(SaveShopDataClass&);
    };
    const std::vector<Case> refused = {
        {"negative lab keys", [](SaveShopDataClass& p) { p.CurrentLabKeys = -1; }},
        {"negative secret key total", [](SaveShopDataClass& p) { p.TotalSecretKeys = -2; }},
        {"combo counter above its start", [](SaveShopDataClass& p) { p.ComboCounter = 41; }},
        {"no such weapon", [](SaveShopDataClass& p) { p.DailyShopWeaponType = static_cast<WeaponType>(6); }},
    };
    for (const Case& c : refused) {
        SaveShopDataClass spoiled = cloud;
        c.spoil(spoiled);
        StoreDataController& store = Boot();
        store.SetProgress(spoiled);
        EXPECT_EQ(store.Progress(), DefaultsAt(kStart)) << c.name;
        EXPECT_FALSE(FileExists()) << c.name;
    }

    StoreDataController& store = Boot();
    store.SetProgress(cloud);
    EXPECT_EQ(store.Progress(), cloud);
    const std::string written = FileBytes();

    SaveShopDataClass second = cloud;
    second.CurrentSecretKeys = 99;
    Boot().SetProgress(second);
    EXPECT_EQ(FileBytes(), written);
    EXPECT_EQ(Boot().Progress(), cloud);
}

} // namespace
