// The reward model without a game: the shard kinds of the display names, the kinds' weapons and
// augments, what a reward icon shows for each kind, the icon sets' fallback, the kinds the grant
// table refuses, and the reward files that refuse them.

#include "core/utilities/ArgumentException.h"
#include "core/utilities/EnumExtensions.h"
#include "data/locations/ChapterChestSO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/persist/JsonValue.h"
#include "engine/platform/Random.h"
#include "popups/RewardGrantTable.h"
#include "popups/RewardIconSets.h"
#include "popups/RewardIconTemplate.h"
#include "popups/RewardPopUpReward.h"
#include "popups/RewardToShardHelper.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

using namespace vexium;

namespace {

// Tests the reward code with at most a bare world, without a running game. One group maps display
// names and enum kinds to shards, weapons and augments, and checks the exception for each input
// outside the mapping. Another displays rewards on an icon built from its template, first with the
// shipped icon sets and then with small sets that force the fallback. The rest confirms that a
// kind which cannot be granted is stopped twice, when a reward file is loaded and again when the
// grant is made.
struct DisplayName {
    const char* name;
    RewardTypes type;
};

// Six weapons and twenty augments, the same numbers the enum walk below arrives at. The names are
// matched exactly: "Shovel" stands for the Lopata shard, and "AirStrike" has no space although
// "Bone Breaker" has one.
constexpr DisplayName kDisplayNames[] = {
    {"Pistol", RewardTypes::ShardWeaponPistol},
    {"Rifle", RewardTypes::ShardWeaponRifle},
    {"Shotgun", RewardTypes::ShardWeaponShotgun},
    {"Sniper", RewardTypes::ShardWeaponSniper},
    {"Light Whip", RewardTypes::ShardWeaponLightWhip},
    {"Shovel", RewardTypes::ShardWeaponLopata},
    {"Double Weapon", RewardTypes::ShardAugmentDoubleWeapon},
    {"Ricochet", RewardTypes::ShardAugmentRicochet},
    {"AirStrike", RewardTypes::ShardAugmentAirStrike},
    {"Bone Breaker", RewardTypes::ShardAugmentBoneBreaker},
    {"Exploding Enemy", RewardTypes::ShardAugmentExplodingEnemy},
    {"Waiver", RewardTypes::ShardAugmentWaiver},
    {"Fire Damage", RewardTypes::ShardAugmentFireDamage},
    {"Ice Rounds", RewardTypes::ShardAugmentIceRounds},
    {"Knuckles", RewardTypes::ShardAugmentKnuckles},
    {"Headshot", RewardTypes::ShardAugmentHeadshot},
    {"Exploding Round", RewardTypes::ShardAugmentExplodingRound},
    {"Penetrate", RewardTypes::ShardAugmentPenetrate},
    {"Death Bullets", RewardTypes::ShardAugmentDeathBullets},
    {"Reload Taser", RewardTypes::ShardAugmentReloadTaser},
    {"Clip Release", RewardTypes::ShardAugmentClipRelease},
    {"Toxic Venom", RewardTypes::ShardAugmentToxicVenom},
    {"Brain Derailer", RewardTypes::ShardAugmentBrainDerailer},
    {"Killer Drone", RewardTypes::ShardAugmentKillerDrone},
    {"Magnet", RewardTypes::ShardAugmentMagnet},
    {"Shield", RewardTypes::ShardAugmentShield},
};

std::string LowerCase(std::string text) {
    for (char& c : text) {
        // The cast to unsigned char is needed because std::tolower is undefined for a negative
        // char value.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

TEST(RewardToShardHelper, EachDisplayNameGivesItsShardKindAndOnlyInItsOwnCase) {
    for (const DisplayName& entry : kDisplayNames) {
        EXPECT_EQ(RewardToShardHelper::GetRewardShardType(entry.name), entry.type) << entry.name;
        const std::string lower = LowerCase(entry.name);
        // An entry that is already all lower case would be found, not refused, so it is left out
        // of the wrong-case check.
        if (lower != entry.name) {
            // A try block in place of EXPECT_THROW, because the message is checked too: it has to
            // repeat the name as it was passed in.
            try {
                RewardToShardHelper::GetRewardShardType(lower);
                ADD_FAILURE() << lower << " gave a kind";
            } catch (const std::out_of_range& error) {
                EXPECT_EQ(std::string(error.what()), "Type: " + lower);
            }
        }
    }
    // The code's names of the weapons are not display names.
    EXPECT_THROW(RewardToShardHelper::GetRewardShardType("Lopata"), std::out_of_range);
    EXPECT_THROW(RewardToShardHelper::GetRewardShardType("LightWhip"), std::out_of_range);
}

TEST(RewardToShardHelper, ShardKindsGiveTheirWeaponOrTheAugmentOfTheSameNameAndNothingElse) {
    constexpr std::string_view kAugmentPrefix = "ShardAugment";
    int augments = 0;
    int weapons = 0;
    // Walks the enum's own name table instead of a list kept here, so a kind added later is tested
    // without touching the loop.
    for (const EnumNameEntry<RewardTypes>& kind : EnumNames<RewardTypes>::entries) {
        if (kind.name.starts_with(kAugmentPrefix)) {
            ++augments;
            // The augment must carry the rest of the kind's name: ShardAugmentShield has to give
            // the augment called Shield.
            EXPECT_EQ(
                EnumExtensions::NameOf(RewardToShardHelper::AugmentRewardShardToAugmentType(kind.value)),
                kind.name.substr(kAugmentPrefix.size()));
            EXPECT_THROW(RewardToShardHelper::WeaponRewardShardToAugmentType(kind.value),
                         ArgumentOutOfRangeException);
        } else if (RewardToShardHelper::IsWeaponShard(kind.value)) {
            ++weapons;
            EXPECT_THROW(RewardToShardHelper::AugmentRewardShardToAugmentType(kind.value),
                         ArgumentOutOfRangeException);
        } else {
            EXPECT_THROW(RewardToShardHelper::AugmentRewardShardToAugmentType(kind.value),
                         ArgumentOutOfRangeException)
                << kind.name;
            EXPECT_THROW(RewardToShardHelper::WeaponRewardShardToAugmentType(kind.value),
                         ArgumentOutOfRangeException)
                << kind.name;
        }
    }
    // Without these totals the loop would also pass if the prefix or IsWeaponShard matched
    // nothing. A new shard kind means raising one of them.
    EXPECT_EQ(augments, 20);
    EXPECT_EQ(weapons, 6);
    // Despite its name, this function returns a WeaponType.
    EXPECT_EQ(RewardToShardHelper::WeaponRewardShardToAugmentType(RewardTypes::ShardWeaponLopata),
              WeaponType::Lopata);
    EXPECT_EQ(RewardToShardHelper::WeaponRewardShardToAugmentType(RewardTypes::ShardWeaponLightWhip),
              WeaponType::LightWhip);
    // The loop has already checked the throw for kinds that are no shards; this adds the parameter
    // name the exception carries.
    try {
        RewardToShardHelper::WeaponRewardShardToAugmentType(RewardTypes::Coins);
    } catch (const ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "type");
    }
}

TEST(RewardToShardHelper, ALegendaryDrawWithNoRecordsToDrawFromFails) {
    // No weapon or augment records are loaded in this test, so both draws must throw instead of
    // picking from an empty list.
    engine::Random random(3u);
    EXPECT_THROW(RewardToShardHelper::GetRandomLegendaryWeaponType(random), ArgumentOutOfRangeException);
    EXPECT_THROW(RewardToShardHelper::GetRandomLegendaryAugmentType(random), ArgumentOutOfRangeException);
}

TEST(RewardGrantTable, ExperienceAndNumbersOutsideTheKindsThrowNamingTheKindBeforeCreditingAnything) {
    // A kind with a name appears by that name in the exception; a number without one appears as
    // the number, as in "Type: 39".
    const struct {
        RewardTypes type;
        const char* param;
    } refused[] = {{RewardTypes::Experience, "Type: Experience"},
                   {static_cast<RewardTypes>(39), "Type: 39"},
                   {static_cast<RewardTypes>(-1), "Type: -1"}};
    for (const auto& row : refused) {
        EXPECT_FALSE(RewardGrantTable::IsGrantable(row.type));
        try {
            // IsGrantable and Grant have to agree: what the first denies, the second must refuse
            // with an exception.
            RewardGrantTable::Grant({row.type, 5, false}, false);
            ADD_FAILURE() << row.param << " was granted";
        } catch (const ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), row.param);
        }
    }
    EXPECT_TRUE(RewardGrantTable::IsGrantable(RewardTypes::Coins));
    EXPECT_TRUE(RewardGrantTable::IsGrantable(RewardTypes::ShardAugmentShield));
}

// A reward icon from the template, on the shipped icon sets or on sets of the test's own.
class RewardIconTest : public ::testing::Test {
protected:
    RewardPopUpReward& Icon(std::shared_ptr<const RewardIconSets> sets) {
        // The world owns the new object, so the returned reference is good only as long as world_
        // lives.
        engine::GameObject& object = world_.Instantiate(RewardIconTemplate(std::move(sets)));
        return *object.GetComponent<RewardPopUpReward>();
    }
    std::shared_ptr<const RewardIconSets> Shipped() { return RewardIconSets::Load(world_.Assets()); }
    static float Scale(const RewardPopUpReward& icon) {
        return icon.GetImage()->GetTransform().LocalScale().x;
    }
    static bool Framed(const RewardPopUpReward& icon) {
        // Counts as framed only when the holder and the glow are both active.
        return icon.Holder()->GetGameObject().ActiveSelf() && icon.Glow()->GetGameObject().ActiveSelf();
    }

    engine::World world_;
};

TEST_F(RewardIconTest, TheIconShowsTheKindsPictureStyleAndAmount) {
    // Amounts are written in full up to 9999 and in thousands from 10000 on: 12500 / 1000 gives
    // "x12.5K", while 10000 gives "x10K" without a decimal. The reward's third field turns the
    // same 3 from "x3" into "Lvl 3". Weapons and weapon shards use scale 1.1, and augment shards
    // alone have the frame.
    const struct {
        RewardWithAmount reward;
        const char* text;
        float scale;
        bool framed;
    } cases[] = {
        {{RewardTypes::Coins, 9999, false}, "x9999", 1.0f, false},
        {{RewardTypes::Coins, 10000, false}, "x10K", 1.0f, false},
        {{RewardTypes::Gems, 12500, false}, "x12.5K", 1.0f, false},
        {{RewardTypes::Vexiums, 150000, false}, "x150K", 1.0f, false},
        {{RewardTypes::GachaLabKey, 2, false}, "x2", 1.0f, false},
        {{RewardTypes::ShardWeaponPistol, 3, false}, "x3", 1.1f, false},
        {{RewardTypes::ShardWeaponPistol, 3, true}, "Lvl 3", 1.1f, false},
        {{RewardTypes::WeaponLopata, 1, false}, "x1", 1.1f, false},
        {{RewardTypes::ShardAugmentShield, 4, false}, "x4", 1.0f, true},
        {{RewardTypes::ShardAugmentDoubleWeapon, 2, true}, "Lvl 2", 1.0f, true},
    };
    // One icon for every case, as a pool reuses it: a weapon's larger picture does not stay.
    RewardPopUpReward& icon = Icon(Shipped());
    for (const auto& row : cases) {
        const std::string kind = EnumExtensions::NameOf(row.reward.type);
        icon.Display(row.reward);
        EXPECT_EQ(icon.AmountText()->GetText(), row.text) << kind;
        EXPECT_FLOAT_EQ(Scale(icon), row.scale) << kind;
        EXPECT_EQ(Framed(icon), row.framed) << kind;
        EXPECT_EQ(icon.GetImage()->SpriteId(), kind) << "the shipped sets name each kind's own look";
    }
}

TEST_F(RewardIconTest, AKindWithoutASetOrWithAnEmptyPictureShowsTheFirstSet) {
    auto sets = std::make_shared<RewardIconSets>();
    // Each entry gives picture, frame, glow and kind. Shield has an entry but no picture and
    // Magnet has no entry at all; both must end at the first entry, Gems.
    sets->rewardTypeToSprites = {{"GemsPicture", "", "", RewardTypes::Gems},
                                 {"", "Frame", "Glow", RewardTypes::ShardAugmentShield},
                                 {"CoinsPicture", "", "", RewardTypes::Coins}};
    RewardPopUpReward& icon = Icon(sets);
    icon.Display({RewardTypes::ShardAugmentMagnet, 1, false});
    EXPECT_EQ(icon.GetImage()->SpriteId(), "GemsPicture");
    icon.Display({RewardTypes::ShardAugmentShield, 1, false});
    EXPECT_EQ(icon.GetImage()->SpriteId(), "GemsPicture");
    // Coins stands last in the table and is still found, so the lookup goes by kind and uses the
    // first entry only when it finds no picture.
    EXPECT_EQ(icon.GetSpriteByType(RewardTypes::Coins), "CoinsPicture");
    EXPECT_EQ(icon.GetSpriteByType(RewardTypes::GachaSecretKey), "GemsPicture");
}

TEST(RewardFiles, ARewardOfExperienceIsRefusedWhenItsFileLoads) {
    // The Coins reward before it is valid, so the error has to point at index 1 of the reward list
    // and not at the chest as a whole.
    const nlohmann::json track = nlohmann::json::parse(R"({"chapterChestItems": [
        {"chapterNumber": 1, "amountToKill": 40, "reward": [{"type": "Coins", "amount": 5}, {"type": "Experience", "amount": 50}]}
    ]})");
    try {
        (void)ChapterChestSO::FromJson(track, 9);
        ADD_FAILURE() << "a chest of Experience was taken";
    } catch (const engine::JsonFieldError& error) {
        EXPECT_NE(std::string(error.what()).find("chapterChestItems[0].reward[1].type"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("Experience cannot be granted"), std::string::npos)
            << error.what();
    }
}

TEST(RewardFiles, TheIconSetsRefuseAKindTwiceAnEmptyPictureAndAnEmptyTable) {
    // In order: the same kind twice, an empty picture, a table without entries and a kind name
    // that does not exist. The empty table is refused because the fallback needs a first entry.
    const char* refused[] = {
        R"({"rewardTypeToSprites": [{"type": "Coins", "sprite": "A"}, {"type": "Coins", "sprite": "B"}]})",
        R"({"rewardTypeToSprites": [{"type": "Coins", "sprite": ""}]})",
        R"({"rewardTypeToSprites": []})",
        R"({"rewardTypeToSprites": [{"type": "Diamonds", "sprite": "A"}]})",
    };
    for (const char* text : refused) {
        EXPECT_THROW((void)RewardIconSets::FromJson(nlohmann::json::parse(text)), engine::JsonFieldError)
            << text;
    }
}

} // namespace
