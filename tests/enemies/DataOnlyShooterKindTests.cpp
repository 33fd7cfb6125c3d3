// A shooting kind made by its data file alone: a kind file written here, with a warned-shooter row
// of its own and, in one case, a projectile kind of its own, loads and fights in a booted run; a
// kind file naming an unknown part, without its pool, with an unsound shooter row or an unsound
// projectile is refused, naming the file and the field, and the game goes on without that kind.

#include "core/events/ListenerToken.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyPrefabFactory.h"
#include "enemies/EnemyTemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "flow/GameManager.h"
#include "flow/RunTestSupport.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "support/TempFolder.h"
#include "weapons/ProjectilePoolSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace vexium;

namespace {

// An ordinary walker turned into a shooter by its file: a short cycle that stops to fire a Craig
// shell, turned toward the hero, its own trigger set before the shot.
nlohmann::json ShooterKindFile() {
    // A pause of 1 s and a warning of 0.5 s put the first shot 1.5 s after the shooter starts,
    // which the waits in the tests are built on. The move speed of 0 keeps it at the distance
    // where it was placed.
    return nlohmann::json::parse(R"({
        "enemyType": "Policeman",
        "template": {
            "isBoss": false, "isMiniBoss": false, "isElite": false, "damageType": "Ranged",
            "unavailableToKillByEvents": false, "damageable": "Enemy", "colliderRadius": 0.4,
            "sprite": "Policeman"
        },
        "stats": {
            "hiddenGoldAmount": 0, "deathType": "Blue", "damage": 5, "attackSpeed": 1.0,
            "moveSpeed": 0.0, "maxHP": 100000, "poofSize": 1.0, "experienceLootType": "Low"
        },
        "shooter": {
            "kind": "Craig", "pause": 1.0, "warning": 0.5, "stopsToShoot": true, "rotation": true,
            "channel": "Craig", "trigger": "aim", "triggerBeforeShot": true
        },
        "pool": {"template": "Policeman", "onGet": "None", "onRelease": "None"},
        "parts": ["Shooter"]
    })");
}

// The same shooter firing a projectile kind its file defines, which no code names: a slowing,
// short-lived pellet with a look of its own.
constexpr const char* kPellet = "Pellet";
// Far above any shot the code tunes, so the hit can only be this kind's.
constexpr int kPelletDamage = 900;

// The name and the damage must match kPellet and kPelletDamage above. At speed 6 for 2 s the
// pellet can fly 12 units, so it easily covers the 3.5 units to the hero, in about 0.6 s.
nlohmann::json PelletSection() {
    return nlohmann::json::parse(R"({
        "name": "Pellet", "look": "JellybeanProjectile", "radius": 0.15, "speed": 6.0, "life": 2.0,
        "damage": 900, "damageType": "Ranged", "damagedBy": "elite", "shakesCamera": false,
        "slow": {"amount": 50, "duration": 1.0}
    })");
}

nlohmann::json PelletShooterKindFile() {
    nlohmann::json document = ShooterKindFile();
    // A shooter row takes exactly one of a channel and a projectile, so the channel has to go
    // before the projectile is named.
    document["shooter"].erase("channel");
    document["shooter"]["projectile"] = kPellet;
    document["projectile"] = PelletSection();
    return document;
}

// Puts the document where a library loading from this root looks for the Policeman kind, making
// the folders on the way.
void WriteKindFile(const std::filesystem::path& root, const nlohmann::json& document) {
    const std::filesystem::path file = root / engine::Resources::JsonFileOf("Enemies/Policeman");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before anything reads it.
    std::ofstream(file, std::ios::binary) << document.dump(2);
}

// The library of a folder that holds only this kind's file: the other kinds' files are missing,
// which it logs (the tests capture it) and leaves out.
EnemyTemplateLibrary LoadWritten(const std::filesystem::path& root) {
    return EnemyTemplateLibrary::Load(engine::Resources(root));
}

// A booted game session in which a kind loaded from a separate folder can be placed. The session's
// own data is left as it is; the written kind reaches the run only through Place.
class DataOnlyShooterKind : public ::testing::Test {
protected:
    // Builds an enemy from the kind beside the run's hero and starts it. The run must have been
    // started, because the position is taken from the hero and the hero is not checked for null.
    EnemyController& Place(const EnemyTemplate& kind, engine::Vector3 offset) {
        EnemyChannels channels;
        // The death, text and boss bar events are new objects, so what this enemy announces on
        // them does not reach the session's listeners.
        channels.enemyDied = std::make_shared<EventEnemyDied>();
        channels.eventWorldText = std::make_shared<EventWorldText>();
        channels.bossBarEvent = std::make_shared<EventBossBar>();
        // The shooting channels and the run must be the session's own, as the shots are expected
        // to come out of that session's projectile pools.
        channels.shootChannels = session_.Session().Assets().enemyShootChannels;
        channels.run = session_.Session().Assets().run;
        const engine::Vector3 at = GameManager::I()->Hero()->GetTransform().Position() + offset;
        EnemyController& enemy =
            *session_.World()
                 .Instantiate(EnemyPrefabFactory::Make(kind, channels), at, engine::Quaternion::Identity())
                 .GetComponent<EnemyController>();
        // Stands in for the pool an enemy normally goes back to: on release it is just switched
        // off. Added before the enemy is initialized, so the listener is there for its whole life.
        enemy.OnRelease.AddListener(token_, [](EnemyController&, EnemyController& released) {
            released.GetGameObject().SetActive(false);
        });
        enemy.InitializeEnemy(nullptr);
        return enemy;
    }

    // Declared before the session, which is built from its path. Members are destroyed in reverse
    // order, so the folder outlasts the session.
    test_support::TempFolder folder_;
    test_support::TempFolder kindFolder_;
    // Made before the session and destroyed after it, so the log lines of booting and shutting
    // down are captured too.
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    run_test::RunSession session_{folder_.Path()};
    ListenerToken token_;
};

TEST_F(DataOnlyShooterKind, AKindFileAloneMakesAShooterThatWarnsFiresHurtsTheHeroAndGetsItsShotBack) {
    WriteKindFile(kindFolder_.Path(), ShooterKindFile());
    const EnemyTemplateLibrary library = LoadWritten(kindFolder_.Path());
    const EnemyTemplate* const kind = library.Find(EnemyType::Policeman);
    ASSERT_NE(kind, nullptr);
    // No other kind has a file in the folder, so the library holds this one alone.
    EXPECT_EQ(library.Count(), 1u);

    ASSERT_TRUE(session_.Booted());
    session_.StartRun();
    session_.World().Rng().Seed(1);
    session_.Advance(0.5);
    HeroDamageable& hero = *GameManager::I()->Hero()->AttachedHeroDamageable();
    const int health = 100000;
    // Plenty of health, so the hero outlives the hit and the loss can be read as a plain
    // difference.
    hero.HP().Reset(health, health, 0, false);
    ProjectilePoolSystem& pools = *ProjectilePoolSystem::I();
    EnemyController& shooter = Place(*kind, {3.5f, 0.0f, 0.0f});
    engine::GameObject& sign = shooter.GetTransform().Find("WarningSign")->GetGameObject();

    // 0.9 s falls inside the pause of 1 s. The next two waits bring the time to 1.2 s, inside the
    // warning, and to 1.55 s, just after the shot at 1.5 s.
    session_.Advance(0.9);
    EXPECT_FALSE(sign.ActiveSelf()) << "still in its pause";
    session_.Advance(0.3);
    EXPECT_TRUE(sign.ActiveSelf()) << "warning";
    EXPECT_EQ(pools.SpawnedEnemyProjectileCount(), 0u);
    session_.Advance(0.35);
    EXPECT_FALSE(sign.ActiveSelf());
    EXPECT_EQ(pools.SpawnedEnemyProjectileCount(), 1u) << "fired as the warning ended";
    // The trigger name comes from the file, so the count shows that the row's own trigger was set,
    // once for the one shot.
    EXPECT_EQ(shooter.GetComponentInChildren<engine::Animator>()->TriggerCount("aim"), 1);

    session_.Advance(1.0);
    shooter.GetGameObject().SetActive(false);
    EXPECT_LT(hero.HP().Value(), health) << "its shot hit the hero";
    EXPECT_EQ(pools.SpawnedEnemyProjectileCount(), 0u);
    // One shot was fired, none is out and one is idle, so it is the fired shot that came back.
    EXPECT_EQ(pools.IdleCount(EnemyProjectileType::Craig), 1u) << "and went back to its pool";
}

TEST_F(DataOnlyShooterKind,
       AKindFileAloneDefinesTheProjectileItFiresWhichHurtsTheHeroAndGoesBackToItsOwnPool) {
    WriteKindFile(kindFolder_.Path(), PelletShooterKindFile());
    const EnemyTemplateLibrary library = LoadWritten(kindFolder_.Path());
    const EnemyTemplate* const kind = library.Find(EnemyType::Policeman);
    ASSERT_NE(kind, nullptr);

    ASSERT_TRUE(session_.Booted());
    session_.StartRun();
    session_.World().Rng().Seed(1);
    session_.Advance(0.5);
    HeroDamageable& hero = *GameManager::I()->Hero()->AttachedHeroDamageable();
    const int health = 100000;
    hero.HP().Reset(health, health, 0, false);
    ProjectilePoolSystem& pools = *ProjectilePoolSystem::I();
    EnemyController& shooter = Place(*kind, {3.5f, 0.0f, 0.0f});
    engine::GameObject& sign = shooter.GetTransform().Find("WarningSign")->GetGameObject();

    // 1.2 s is past the pause and inside the warning; the 0.35 s that follow carry it over the
    // shot at 1.5 s.
    session_.Advance(1.2);
    EXPECT_TRUE(sign.ActiveSelf()) << "warning";
    session_.Advance(0.35);
    EXPECT_FALSE(sign.ActiveSelf());
    ASSERT_EQ(pools.SpawnedEnemyProjectileCount(), 1u) << "fired as the warning ended";
    // The shooter row began as a Craig one, so this makes sure that naming a projectile really
    // replaced that channel.
    EXPECT_EQ(pools.IdleCount(EnemyProjectileType::Craig), 0u) << "no shell of a kind in code";

    // Enough for the flight of about 0.6 s but short of the pellet's life of 2 s, so its return to
    // the pool comes from the hit and not from its life running out.
    session_.Advance(1.0);
    shooter.GetGameObject().SetActive(false);
    const int taken = health - hero.HP().Value();
    // The hero's armour takes its share off the file's damage.
    EXPECT_GT(taken, kPelletDamage / 2) << "its shot hit the hero with its file's damage";
    EXPECT_LE(taken, kPelletDamage);
    // The source written in the file is carried by the shot to the hero's damage record.
    EXPECT_EQ(hero.DamagedBy(), "elite");
    EXPECT_EQ(pools.SpawnedEnemyProjectileCount(), 0u);
    // Projectiles defined by a file are pooled by their name, apart from the kinds counted by
    // EnemyProjectileType.
    EXPECT_EQ(pools.DefinedIdleCount(kPellet), 1u) << "and went back to its own pool";
}

TEST_F(DataOnlyShooterKind, ADefinedShotThatOutlivesItsLifeGoesBackToItsPoolWithoutHurting) {
    nlohmann::json document = PelletShooterKindFile();
    // At speed 1 for 0.5 s the pellet gets half a unit far, well short of the hero 3.5 units away,
    // so only its life can end it.
    document["projectile"]["speed"] = 1.0;
    document["projectile"]["life"] = 0.5;
    WriteKindFile(kindFolder_.Path(), document);
    const EnemyTemplateLibrary library = LoadWritten(kindFolder_.Path());
    ASSERT_NE(library.Find(EnemyType::Policeman), nullptr);

    ASSERT_TRUE(session_.Booted());
    session_.StartRun();
    session_.Advance(0.5);
    HeroDamageable& hero = *GameManager::I()->Hero()->AttachedHeroDamageable();
    const int health = 100000;
    hero.HP().Reset(health, health, 0, false);
    ProjectilePoolSystem& pools = *ProjectilePoolSystem::I();
    EnemyController& shooter = Place(*library.Find(EnemyType::Policeman), {3.5f, 0.0f, 0.0f});

    // Just past the shot at 1.5 s, so the pellet is about 0.05 s old.
    session_.Advance(1.55);
    ASSERT_EQ(pools.SpawnedEnemyProjectileCount(), 1u);
    // Switched off so that no second shot can blur the counts below.
    shooter.GetGameObject().SetActive(false);
    // The pellet is now about 0.35 s old, under its life of 0.5 s; the next wait takes it to about
    // 0.75 s.
    session_.Advance(0.3);
    EXPECT_EQ(pools.SpawnedEnemyProjectileCount(), 1u) << "still in flight";
    session_.Advance(0.4);
    EXPECT_EQ(pools.SpawnedEnemyProjectileCount(), 0u) << "its life ran out";
    EXPECT_EQ(pools.DefinedIdleCount(kPellet), 1u);
    EXPECT_EQ(hero.HP().Value(), health);
}

// Starts each case from a sound kind file, spoils one thing in it and loads it through the whole
// library. A refusal here is not an exception: the kind is absent from the library and the reason
// is in the error log.
TEST(DataOnlyShooterKindFiles, AnUnsoundKindFileIsRefusedNamingTheFileAndTheField) {
    const struct {
        const char* what;
        // A plain function pointer is enough because the edits capture nothing; each works on the
        // document it is handed.
        void (*edit)(nlohmann::json&);
        const char* says;
    } cases[] = {
        {"an unknown part", [](nlohmann::json& d) { d["parts"].push_back("Laser"); },
         "parts[1]: unknown part \"Laser\""},
        {"no pool", [](nlohmann::json& d) { d.erase("pool"); }, "pool"},
        {"a pool of no kind", [](nlohmann::json& d) { d["pool"]["template"] = "Nobody"; }, "pool.template"},
        {"no list of parts", [](nlohmann::json& d) { d.erase("parts"); }, "parts"},
        {"a shooter section its parts leave out",
         [](nlohmann::json& d) { d["parts"] = nlohmann::json::array(); }, "has no part \"Shooter\""},
        {"a negative warning", [](nlohmann::json& d) { d["shooter"]["warning"] = -1.0; }, "shooter.warning"},
        {"an unknown channel", [](nlohmann::json& d) { d["shooter"]["channel"] = "Laser"; },
         "shooter.channel"},
        {"two pauses", [](nlohmann::json& d) { d["shooter"]["shootRate"] = 2.0; }, "exactly one of"},
        {"a cycle of no time",
         [](nlohmann::json& d) {
             // Both parts of the cycle go to 0, so a round of it would take no time at all. The
             // message is expected to name the warning.
             d["shooter"]["pause"] = 0.0;
             d["shooter"]["warning"] = 0.0;
         },
         "shooter.warning"},
        {"a projectile no row fires", [](nlohmann::json& d) { d["projectile"] = PelletSection(); },
         "projectile: no shooter row fires it"},
        {"a channel and a projectile", [](nlohmann::json& d) { d["shooter"]["projectile"] = kPellet; },
         "exactly one of \"channel\" and \"projectile\""},
        {"a projectile the file does not define",
         [](nlohmann::json& d) {
             // The plain shooter fires a built-in channel, so the document is replaced by the
             // pellet shooter first. The row then still names the pellet while its definition is
             // gone.
             d = PelletShooterKindFile();
             d.erase("projectile");
         },
         "shooter.projectile"},
        {"a projectile of another name",
         [](nlohmann::json& d) {
             // The section itself is sound, but the row still asks for "Pellet", so the error
             // belongs to the row's reference and not to the projectile's name.
             d = PelletShooterKindFile();
             d["projectile"]["name"] = "Dart";
         },
         "shooter.projectile"},
        {"a projectile that does not move",
         [](nlohmann::json& d) {
             // A shot that stands still could not reach anyone.
             d = PelletShooterKindFile();
             d["projectile"]["speed"] = 0.0;
         },
         "projectile.speed"},
        {"a projectile that never goes back",
         [](nlohmann::json& d) {
             // Without a life, a shot that hits nothing would stay out of its pool for good.
             d = PelletShooterKindFile();
             d["projectile"].erase("life");
         },
         "projectile: has no \"life\""},
        {"a projectile of an unknown damage type",
         [](nlohmann::json& d) {
             d = PelletShooterKindFile();
             d["projectile"]["damageType"] = "Fire";
         },
         "projectile.damageType"},
        {"a projectile put down to nobody known",
         [](nlohmann::json& d) {
             // The source has to be one the game knows, as "elite" is in the sound file.
             d = PelletShooterKindFile();
             d["projectile"]["damagedBy"] = "ghost";
         },
         "projectile.damagedBy"},
        {"a slow above all of the hero's speed",
         [](nlohmann::json& d) {
             // The amount is a share out of 100: the sound file's 50 is accepted, 150 would take
             // away more speed than there is.
             d = PelletShooterKindFile();
             d["projectile"]["slow"]["amount"] = 150;
         },
         "projectile.slow.amount"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so a file written by an earlier case cannot be loaded in its
        // place.
        const test_support::TempFolder root;
        nlohmann::json document = ShooterKindFile();
        c.edit(document);
        WriteKindFile(root.Path(), document);
        // Started before the load and limited to errors, as the reason for the refusal is logged
        // while the library loads.
        engine::LogCapture log(engine::LogCapture::Echo::Off, engine::LogLevel::Error);

        const EnemyTemplateLibrary library = LoadWritten(root.Path());

        EXPECT_EQ(library.Find(EnemyType::Policeman), nullptr) << "the game goes on without the kind";
        std::string error;
        for (const engine::LogLine& line : log.Lines()) {
            // The folder has no files for the other kinds, and their absence is logged as well, so
            // only the lines naming this file are gathered.
            if (line.text.find("Enemies/Policeman.json") != std::string::npos) {
                error += line.text;
            }
        }
        // The whole gathered text is printed on failure, which shows what the file was refused for
        // instead.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

} // namespace
