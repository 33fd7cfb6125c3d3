#include "core/channels/ArtyShootEvent.h"
#include "core/channels/CraigShootEvent.h"
#include "core/channels/EventBossBar.h"
#include "core/channels/EventCameraShake.h"
#include "core/channels/EventCardSelected.h"
#include "core/channels/EventChestBreak.h"
#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventEnemyHit.h"
#include "core/channels/EventFireProjectile.h"
#include "core/channels/EventGainCoins.h"
#include "core/channels/EventGainHealth.h"
#include "core/channels/EventGainXp.h"
#include "core/channels/EventHaptic.h"
#include "core/channels/EventLevelUp.h"
#include "core/channels/EventTextOnScreen.h"
#include "core/channels/EventWeaponCooldown.h"
#include "core/channels/EventWorldText.h"
#include "core/channels/HimeraShootEvent.h"
#include "core/channels/IntEventChannelSO.h"
#include "core/channels/JellybeanShootEvent.h"
#include "core/channels/PolicemanShootEvent.h"
#include "core/events/ListenerToken.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace vexium;

namespace {

// What a channel's handler received.
template <class Payload> struct Received {
    std::vector<Payload> payloads;
    std::vector<const void*> senders;
};

// Listens to a handler channel under a token for the life of the probe.
template <class Channel, class Payload = std::decay_t<decltype(std::declval<Channel&>().event)>> class Probe;

template <class Channel, class Payload> class Probe<Channel, MulticastEvent<const void*, Payload>> {
public:
    explicit Probe(Channel& channel) {
        channel.event.AddListener(token_, [this](const void* sender, Payload payload) {
            received.senders.push_back(sender);
            received.payloads.push_back(std::move(payload));
        });
    }
    Received<Payload> received;

private:
    ListenerToken token_;
};

template <class Channel> auto Listen(Channel& channel) {
    return std::make_unique<Probe<Channel, std::decay_t<decltype(channel.event)>>>(channel);
}

const engine::Vector3 kStart{1.0f, 2.0f, 3.0f};
const engine::Vector3 kDirection{-4.0f, 5.0f, -6.0f};
const engine::Quaternion kRotation = engine::Quaternion::Euler(0.0f, 0.0f, 30.0f);

void ExpectSameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
    EXPECT_FLOAT_EQ(a.x, b.x);
    EXPECT_FLOAT_EQ(a.y, b.y);
    EXPECT_FLOAT_EQ(a.z, b.z);
    EXPECT_FLOAT_EQ(a.w, b.w);
}

// Each argument of a many-argument raise must land in the field of its own name; every test value
// differs from its neighbours, so a swap shows.
TEST(EventChannels, ShootChannelsPlaceEachArgumentInItsField) {
    for (const bool isElite : {false, true}) {
        ArtyShootEvent arty;
        CraigShootEvent craig;
        auto artyProbe = Listen(arty);
        auto craigProbe = Listen(craig);
        arty.RaiseEvent(kStart, kDirection, kRotation, isElite);
        craig.RaiseEvent(kDirection, kStart, kRotation, isElite);

        ASSERT_EQ(artyProbe->received.payloads.size(), 1u);
        const ArtyShootEventConfig& a = artyProbe->received.payloads[0];
        EXPECT_EQ(a.StartPoint, kStart);
        EXPECT_EQ(a.Direction, kDirection);
        ExpectSameRotation(a.Rotation, kRotation);
        EXPECT_EQ(a.IsElite, isElite);
        ASSERT_EQ(craigProbe->received.payloads.size(), 1u);
        const CraigShootEventConfig& c = craigProbe->received.payloads[0];
        EXPECT_EQ(c.StartPoint, kDirection);
        EXPECT_EQ(c.Direction, kStart);
        EXPECT_EQ(c.IsElite, isElite);
    }

    JellybeanShootEvent jellybean;
    HimeraShootEvent himera;
    PolicemanShootEvent policeman;
    auto jellybeanProbe = Listen(jellybean);
    auto himeraProbe = Listen(himera);
    auto policemanProbe = Listen(policeman);
    jellybean.RaiseEvent(kStart, kDirection, kRotation);
    himera.RaiseEvent(kDirection, kStart, kRotation);
    policeman.RaiseEvent(kStart, kDirection);

    ASSERT_EQ(jellybeanProbe->received.payloads.size(), 1u);
    EXPECT_EQ(jellybeanProbe->received.payloads[0].StartPoint, kStart);
    EXPECT_EQ(jellybeanProbe->received.payloads[0].Direction, kDirection);
    ExpectSameRotation(jellybeanProbe->received.payloads[0].Rotation, kRotation);
    ASSERT_EQ(himeraProbe->received.payloads.size(), 1u);
    EXPECT_EQ(himeraProbe->received.payloads[0].StartPoint, kDirection);
    EXPECT_EQ(himeraProbe->received.payloads[0].Direction, kStart);
    ASSERT_EQ(policemanProbe->received.payloads.size(), 1u);
    EXPECT_EQ(policemanProbe->received.payloads[0].StartPoint, kStart);
    EXPECT_EQ(policemanProbe->received.payloads[0].Direction, kDirection);
}

TEST(EventChannels, EnemyDiedKeepsEachArgumentInTheFieldOfItsName) {
    struct Case {
        EnemyDeathType deathType;
        float poofSize;
        KilledEnemyType killed;
        EnemyDeathReasonType reason;
        ExperienceLootType loot;
        bool frozen;
    };
    const std::vector<Case> cases{
        {EnemyDeathType::Red, 1.5f, KilledEnemyType::Boss, EnemyDeathReasonType::AirStrike,
         ExperienceLootType::High, true},
        {EnemyDeathType::Gold, 0.25f, KilledEnemyType::Elite, EnemyDeathReasonType::ClonedBullet,
         ExperienceLootType::Medium, false},
        {EnemyDeathType::Blue, 1.0f, KilledEnemyType::Simple, EnemyDeathReasonType::Simple,
         ExperienceLootType::Low, true},
    };
    for (const Case& c : cases) {
        EventEnemyDied channel;
        auto probe = Listen(channel);
        channel.RaiseEvent(nullptr, c.deathType, c.poofSize, c.killed, c.reason, c.loot, c.frozen);

        ASSERT_EQ(probe->received.payloads.size(), 1u);
        const EventEnemyDiedConfig& died = probe->received.payloads[0];
        EXPECT_EQ(died.Obj.Get(), nullptr);
        EXPECT_EQ(died.DeathType, c.deathType);
        EXPECT_FLOAT_EQ(died.PoofSize, c.poofSize);
        EXPECT_EQ(died.KilledEnemyType, c.killed);
        EXPECT_EQ(died.EnemyDeathReasonType, c.reason);
        EXPECT_EQ(died.ExperienceLootType, c.loot);
        EXPECT_EQ(died.HasBeenFrozen, c.frozen);
        EXPECT_EQ(probe->received.senders, std::vector<const void*>{nullptr});
    }
}

TEST(EventChannels, FireProjectileKeepsEachArgumentInTheFieldOfItsName) {
    const auto augment = static_cast<AugmentType>(7);
    for (const bool spawnedByOriginal : {false, true}) {
        for (const bool fakeBullet : {false, true}) {
            EventFireProjectile channel;
            auto probe = Listen(channel);
            channel.RaisedEvent(nullptr, kDirection, kStart, 42, kRotation, spawnedByOriginal, augment,
                                fakeBullet);

            ASSERT_EQ(probe->received.payloads.size(), 1u);
            const EventFireProjectileConfig& shot = probe->received.payloads[0];
            EXPECT_EQ(shot.Weapon, nullptr);
            EXPECT_EQ(shot.Direction, kDirection);
            EXPECT_EQ(shot.StartPoint, kStart);
            EXPECT_EQ(shot.WeaponDamage, 42);
            ExpectSameRotation(shot.Rotation, kRotation);
            EXPECT_EQ(shot.OuterSpawnBy, augment);
            EXPECT_EQ(shot.SpawnedByOriginal, spawnedByOriginal);
            EXPECT_EQ(shot.FakeBullet, fakeBullet);
        }
    }
}

// The one-value and record channels hand their value on unchanged, with no sender. Each case makes
// a fresh channel, listens, raises twice and says whether both raises arrived in order.
TEST(EventChannels, OneValueChannelsDeliverTheValueWithNoSender) {
    struct Case {
        std::string name;
        std::function<bool()> raiseTwiceAndCheck;
    };
    const auto check = []<class Channel, class Value>(auto raise, Value first, Value second, auto same) {
        Channel channel;
        auto probe = Listen(channel);
        raise(channel, first);
        raise(channel, second);
        const auto& r = probe->received;
        return r.payloads.size() == 2 && same(r.payloads[0], first) && same(r.payloads[1], second) &&
               r.senders == std::vector<const void*>{nullptr, nullptr};
    };
    const auto equal = [](const auto& a, const auto& b) { return a == b; };
    engine::World world;
    engine::GameObject& chest = world.CreateGameObject("chest");
    engine::GameObject& otherChest = world.CreateGameObject("other chest");

    const std::vector<Case> cases{
        {"EventGainCoins",
         [&] {
             return check.operator()<EventGainCoins, int>([](auto& ch, int v) { ch.RaisedEvent(v); }, 15, -3,
                                                          equal);
         }},
        {"EventGainHealth",
         [&] {
             return check.operator()<EventGainHealth, int>([](auto& ch, int v) { ch.RaisedEvent(v); }, 40, 0,
                                                           equal);
         }},
        {"EventGainXp",
         [&] {
             return check.operator()<EventGainXp, float>([](auto& ch, float v) { ch.RaisedEvent(v); }, 2.5f,
                                                         0.75f, equal);
         }},
        {"EventHaptic",
         [&] {
             return check.operator()<EventHaptic, int>([](auto& ch, int v) { ch.RaisedEvent(v); }, 0, 1,
                                                       equal);
         }},
        {"EventLevelUp",
         [&] {
             return check.operator()<EventLevelUp, int>([](auto& ch, int v) { ch.RaisedEvent(v); }, 1, 3,
                                                        equal);
         }},
        {"EventEnemyHit",
         [&] {
             return check.operator()<EventEnemyHit, engine::Vector2>(
                 [](auto& ch, engine::Vector2 v) { ch.RaiseEvent(v); }, engine::Vector2{1.0f, -2.0f},
                 engine::Vector2{0.5f, 4.0f}, equal);
         }},
        {"EventBossBar",
         [&] {
             return check.operator()<EventBossBar, BossBarConfig>(
                 [](auto& ch, const BossBarConfig& v) { ch.RaiseEvent(v); }, BossBarConfig{0.0f, 0.0f},
                 BossBarConfig{75.0f, 300.0f},
                 [](const BossBarConfig& a, const BossBarConfig& b) {
                     return a.CurrentHP == b.CurrentHP && a.MaxHP == b.MaxHP;
                 });
         }},
        {"EventCameraShake",
         [&] {
             return check.operator()<EventCameraShake, EventCameraShakeConfig>(
                 [](auto& ch, const EventCameraShakeConfig& v) { ch.RaiseEvent(v); },
                 EventCameraShakeConfig{0.2f, 0.5f, 10.0f}, EventCameraShakeConfig{1.0f, 2.0f, 3.0f},
                 [](const EventCameraShakeConfig& a, const EventCameraShakeConfig& b) {
                     return a.Duration == b.Duration && a.Amplitude == b.Amplitude &&
                            a.Frequency == b.Frequency;
                 });
         }},
        {"EventTextOnScreen",
         [&] {
             return check.operator()<EventTextOnScreen, EventTextOnScreenConfig>(
                 [](auto& ch, const EventTextOnScreenConfig& v) { ch.RaisedEvent(v); },
                 EventTextOnScreenConfig{EnemyType::BossBilly, "Boss is coming"},
                 EventTextOnScreenConfig{EnemyType::Undefined, ""},
                 [](const EventTextOnScreenConfig& a, const EventTextOnScreenConfig& b) {
                     return a.EnemyType == b.EnemyType && a.Value == b.Value;
                 });
         }},
        {"EventWorldText",
         [&] {
             return check.operator()<EventWorldText, EventWorldTextConfig>(
                 [](auto& ch, const EventWorldTextConfig& v) { ch.RaiseEvent(v); },
                 EventWorldTextConfig{{3.0f, 4.0f}, static_cast<WorldTextType>(4), "-12"},
                 EventWorldTextConfig{{-1.0f, 0.0f}, static_cast<WorldTextType>(8), "Knocked"},
                 [](const EventWorldTextConfig& a, const EventWorldTextConfig& b) {
                     return a.Position == b.Position && a.Type == b.Type && a.Value == b.Value;
                 });
         }},
        {"EventChestBreak",
         [&] {
             return check.operator()<EventChestBreak, engine::Ref<engine::GameObject>>(
                 [](auto& ch, engine::Ref<engine::GameObject> v) { ch.RaisedEvent(v); },
                 engine::Ref<engine::GameObject>(chest), engine::Ref<engine::GameObject>(otherChest), equal);
         }},
        {"EventCardSelected",
         [&] {
             return check.operator()<EventCardSelected, std::shared_ptr<ShopCardSO>>(
                 [](auto& ch, const std::shared_ptr<ShopCardSO>& v) { ch.RaisedEvent(v); }, nullptr, nullptr,
                 equal);
         }},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.raiseTwiceAndCheck()) << c.name;
    }
}

TEST(EventChannels, RaisingAChannelNobodyListensToHasNoEffect) {
    EventCameraShake shake;
    shake.RaiseEvent({0.5f, 1.0f, 2.0f});
    HimeraShootEvent himera;
    himera.RaiseEvent(kStart, kDirection, kRotation);
    IntEventChannelSO luckyTrainStart;
    luckyTrainStart.RaiseEvent(0);
    EXPECT_EQ(shake.event.ListenerCount(), 0u);
    EXPECT_EQ(luckyTrainStart.onEvent->ListenerCount(), 0u);
}

// A chest's scene object, carried by the break channel, reads as absent once destroyed, also
// in a payload kept by a listener.
TEST(EventChannels, AKeptChestPayloadReadsAsAbsentOnceTheChestIsDestroyed) {
    engine::World world;
    engine::GameObject& chest = world.CreateGameObject("chest");
    EventChestBreak channel;
    auto probe = Listen(channel);
    channel.RaisedEvent(chest);
    ASSERT_EQ(probe->received.payloads.size(), 1u);
    EXPECT_EQ(probe->received.payloads[0].Get(), &chest);

    world.Destroy(chest);
    world.Step(1.0 / 60.0);

    EXPECT_EQ(probe->received.payloads[0].Get(), nullptr);
}

TEST(EventChannels, WeaponCooldownDeliversSpeedAndSlotWithNoSender) {
    EventWeaponCooldown channel;
    std::vector<std::pair<float, int>> heard;
    const ListenerToken token;
    channel.AddListener(
        token, [&](float attackSpeed, int weaponIndex) { heard.emplace_back(attackSpeed, weaponIndex); });
    channel.AddListener(
        token, [&](float attackSpeed, int weaponIndex) { heard.emplace_back(-attackSpeed, weaponIndex); });

    channel.RaiseEvent(0.75f, 1);
    channel.RemoveListener(token);
    channel.RaiseEvent(2.0f, 0);

    EXPECT_EQ(heard, (std::vector<std::pair<float, int>>{{0.75f, 1}, {-0.75f, 1}, {2.0f, 0}}));
}

TEST(EventChannels, IntChannelWithoutItsEventDoesNothing) {
    IntEventChannelSO channel;
    std::vector<int> heard;
    const ListenerToken token;
    channel.onEvent->AddListener(token, [&](int value) { heard.push_back(value); });
    channel.RaiseEvent(5);

    channel.onEvent.reset();
    channel.RaiseEvent(6);

    EXPECT_EQ(heard, std::vector<int>{5});
}

TEST(EventChannels, AListenerMayRaiseAnotherChannelInsideTheFirstRaise) {
    EventGainXp xp;
    EventLevelUp levelUp;
    std::vector<std::string> journal;
    const ListenerToken token;
    xp.event.AddListener(token, [&](const void*, float value) {
        journal.push_back("xp " + std::to_string(static_cast<int>(value)));
        levelUp.RaisedEvent(1);
        journal.push_back("xp done");
    });
    levelUp.event.AddListener(
        token, [&](const void*, int levels) { journal.push_back("level +" + std::to_string(levels)); });

    xp.RaisedEvent(10.0f);

    EXPECT_EQ(journal, (std::vector<std::string>{"xp 10", "level +1", "xp done"}));
}

// A menu counter as the menus build it: it holds a channel asset, listens while enabled and shows
// the last value it heard.
class CounterDisplay : public engine::Component {
public:
    explicit CounterDisplay(std::shared_ptr<IntEventChannelSO> channel) : channel_(std::move(channel)) {}
    int shown = -100;

protected:
    void OnEnable() override { channel_->onEvent->AddListener(this, &CounterDisplay::Show); }
    void OnDisable() override { channel_->onEvent->RemoveListener(this, &CounterDisplay::Show); }

private:
    void Show(int value) { shown = value; }
    std::shared_ptr<IntEventChannelSO> channel_;
};

TEST(EventChannels, HoldersOfOneAssetShareItAndHoldersOfAnotherAssetDoNot) {
    engine::World world;
    const auto coins = std::make_shared<IntEventChannelSO>();
    const auto gems = std::make_shared<IntEventChannelSO>();
    auto& header = world.CreateGameObject("coins header").AddComponent<CounterDisplay>(coins);
    auto& shop = world.CreateGameObject("coins in shop").AddComponent<CounterDisplay>(coins);
    auto& gemsHeader = world.CreateGameObject("gems header").AddComponent<CounterDisplay>(gems);

    coins->RaiseEvent(120);
    EXPECT_EQ(header.shown, 120);
    EXPECT_EQ(shop.shown, 120);
    EXPECT_EQ(gemsHeader.shown, -100);

    gems->RaiseEvent(7);
    EXPECT_EQ(header.shown, 120);
    EXPECT_EQ(gemsHeader.shown, 7);
}

TEST(EventChannels, AHolderHearsNothingWhileDisabledAndNothingOnceDestroyed) {
    engine::World world;
    const auto coins = std::make_shared<IntEventChannelSO>();
    auto& header = world.CreateGameObject("header").AddComponent<CounterDisplay>(coins);
    header.GetGameObject().SetActive(false);
    coins->RaiseEvent(1);
    EXPECT_EQ(header.shown, -100);

    header.GetGameObject().SetActive(true);
    coins->RaiseEvent(2);
    EXPECT_EQ(header.shown, 2);

    world.Destroy(header.GetGameObject());
    world.Step(1.0 / 60.0);
    coins->RaiseEvent(3); // would reach freed memory if the handler were still listed
    EXPECT_EQ(coins->onEvent->ListenerCount(), 0u);
}

} // namespace
