// A puddle's life on the ground: its attack windows, its art's appearing, idling and dying, its
// release when its time is up, a fresh start when it is reused, and its tuning's data file.

#include "core/events/ListenerToken.h"
#include "enemies/PuddleStats.h"
#include "enemies/PuddleTemplate.h"
#include "enemies/shared/Puddle.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

using namespace vexium;

namespace {

// Fine frames, so that the 0.02 s attack windows are seen to within a few milliseconds.
constexpr double kFrame = 0.004;
// One frame of 0.004 s, by which an event may be seen late, and half a frame to spare.
constexpr double kTolerance = 0.006;

class PuddleLife : public ::testing::Test {
protected:
    PuddleLife() {
        engine::GameObject& object = world.Instantiate(
            PuddleTemplate::Puddle(std::make_shared<const PuddleStatsSO>(PuddleStatsSO{3, 1.0f, 5.0f})));
        // Switched off at once, so that the life under test begins in Place and not here. The
        // lookups below pass true because they must find the children of an inactive object.
        object.SetActive(false);
        puddle = object.GetComponent<Puddle>();
        art = object.GetComponentInChildren<engine::Animator>(true);
        picture = object.GetComponentInChildren<engine::SpriteRenderer>(true);
        puddle->OnRelease.AddListener(releaseToken, [this](Puddle&, Puddle&) { releases.push_back(Now()); });
    }

    double Now() const { return world.Time().Time() - placedAt; }
    // The clock is set before the puddle is switched on, so that time zero is the start of its
    // life. A second call starts a new life with a new zero.
    void Place() {
        placedAt = world.Time().Time();
        puddle->GetGameObject().SetActive(true);
    }

    // The moments, from the placing, at which each of the puddle's flags first went up.
    struct Moments {
        std::vector<double> windows;
        std::optional<double> idle;
        std::optional<double> dying;
    };
    // Calls follow on from one another: `end` counts from the present moment, while the recorded
    // times still count from the placing. Windows are noted as they open, so one that is already
    // open when the call begins is noted at its first frame. The idle and dying flags are noted
    // once.
    Moments Watch(double seconds) {
        Moments seen;
        bool wasOpen = false;
        const double end = Now() + seconds;
        while (Now() < end) {
            world.Step(kFrame);
            if (puddle->canAttack && !wasOpen) {
                seen.windows.push_back(Now());
            }
            wasOpen = puddle->canAttack;
            if (!seen.idle && art->GetBool(Puddle::IsIdle)) {
                seen.idle = Now();
            }
            if (!seen.dying && art->GetBool(Puddle::IsDying)) {
                seen.dying = Now();
            }
        }
        return seen;
    }

    ListenerToken releaseToken;
    std::vector<double> releases;
    // Last, so that it goes first: the puddles it switches off on its way still find the list.
    engine::World world;
    Puddle* puddle = nullptr;
    engine::Animator* art = nullptr;
    engine::SpriteRenderer* picture = nullptr;
    double placedAt = 0.0;
};

MATCHER_P(Near, expected, "") {
    return arg >= expected - kTolerance && arg <= expected + kTolerance;
}

TEST_F(PuddleLife, OpensItsWindowsEveryPausePlusTheWindowIdlesDiesAndGoesAtItsTime) {
    Place();
    // Nothing takes it back here, so stop before its next window would open.
    const Moments seen = Watch(5.05);

    // Windows follow each other by the pause of 1.0 s plus the 0.02 s window, hence 2.02 and not
    // 2.0. The next would open at 5.08, after the 5.05 s watched.
    EXPECT_THAT(seen.windows, ::testing::ElementsAre(Near(1.0), Near(2.02), Near(3.04), Near(4.06)));
    ASSERT_TRUE(seen.idle && seen.dying);
    EXPECT_THAT(*seen.idle, Near(0.5));
    EXPECT_THAT(*seen.dying, Near(4.5)) << "the dying art starts half a second before the puddle goes";
    EXPECT_THAT(releases, ::testing::ElementsAre(Near(5.0)));
}

TEST_F(PuddleLife, HurtsOnlyInsideWindowsOfTwoHundredthsOfASecond) {
    Place();
    double open = 0.0;
    while (Now() < 4.5) {
        world.Step(kFrame);
        open += puddle->canAttack ? kFrame : 0.0;
    }
    // Four windows open before 4.5 s, about 0.08 s in all. The sum grows by whole frames, so each
    // window may be off by one.
    EXPECT_NEAR(open, 4 * Puddle::AttackWindowSeconds, 4 * kFrame);
}

TEST_F(PuddleLife, TheArtSpreadsInLiesWholeAndFadesAwayWithTheFlags) {
    Place();
    // Half of the 0.5 s before the idle flag goes up, so the picture is caught halfway through its
    // spreading.
    Watch(0.25);
    EXPECT_NEAR(picture->GetColor().a, 0.5f, 0.05f);
    EXPECT_NEAR(picture->GetTransform().LocalScale().x, 0.75f, 0.05f);
    Watch(1.0);
    EXPECT_FLOAT_EQ(picture->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(picture->GetTransform().LocalScale().x, 1.0f);
    // The three watches add up to 4.75 s, and the dying flag went up at 4.5.
    Watch(3.5);
    EXPECT_NEAR(picture->GetColor().a, 0.5f, 0.05f) << "a quarter second into the dying clip";
}

TEST_F(PuddleLife, AReusedPuddleStartsClosedWithItsArtFlagsDownAndAFreshLifetime) {
    Place();
    // Late enough for the dying flag at 4.5 s, but before the release at 5.0.
    Watch(4.7);
    ASSERT_TRUE(art->GetBool(Puddle::IsDying));
    // Taken back early (the run ended), then handed out again.
    puddle->GetGameObject().SetActive(false);
    releases.clear();
    Place();

    // Checked before a frame has run: the puddle must already be reset when it is switched on, not
    // at its first update.
    EXPECT_FALSE(puddle->canAttack);
    EXPECT_FALSE(art->GetBool(Puddle::IsIdle));
    EXPECT_FALSE(art->GetBool(Puddle::IsDying));
    const Moments seen = Watch(5.05);
    ASSERT_FALSE(seen.windows.empty());
    EXPECT_THAT(seen.windows.front(), Near(1.0)) << "the old life's routines are gone";
    // The first life had 0.3 s left, so a routine that survived it would add a release near 0.3
    // and break this list of exactly one.
    EXPECT_THAT(releases, ::testing::ElementsAre(Near(5.0)));
}

TEST(PuddleStatsFile, TheShippedFileTunesBothPuddlesAndAnUnsoundOneNamesItsField) {
    engine::World world;
    const PuddleStats shipped = PuddleStats::Load(world.Assets());
    EXPECT_GT(shipped.puddle->damage, 0);
    EXPECT_GT(shipped.megaPuddle->damage, shipped.puddle->damage);
    // Idling starts at 0.5 s and dying 0.5 s before the end, so under 1.0 s the two would overlap.
    EXPECT_GE(shipped.puddle->secondsLeast, 1.0f) << "long enough to idle before it dies away";

    // Serves as the valid entry for both puddles; the loop below spoils one field of the mega
    // puddle's copy at a time, so an error can only come from that field.
    const nlohmann::json sound = {{"damage", 1}, {"secondsBetweenDamage", 1.0}, {"secondsLeast", 3.0}};
    struct Case {
        const char* field;
        nlohmann::json value;
    };
    // The first three values are out of range and the last is of the wrong type; both kinds of
    // error must name the field.
    for (const Case& c : {Case{"damage", -1}, Case{"secondsBetweenDamage", 0.0}, Case{"secondsLeast", -2.0},
                          Case{"secondsLeast", "long"}}) {
        nlohmann::json mega = sound;
        mega[c.field] = c.value;
        const nlohmann::json file = {{"Puddle", sound}, {"MegaPuddle", mega}};
        try {
            PuddleStats::FromJson(file);
            // Reached only if FromJson did not throw. It records the failure without stopping, so
            // the remaining cases still run.
            ADD_FAILURE() << c.field << " " << c.value << " was taken";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.field)) << c.value;
        }
    }
}

} // namespace
