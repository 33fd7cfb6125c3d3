#include "enemies/effects/EffectInfluenceListeners.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vexium {
namespace {

// A part that writes what it hears into a shared log, and may act on the list while it hears.
class Hearer : public engine::Component {
public:
    Hearer(std::string name, std::vector<std::string>& heard) : name_(std::move(name)), heard_(heard) {}

    void Hear(bool contains, float value, EffectType type) {
        heard_.push_back(name_ + (contains ? "+" : "-") + std::to_string(static_cast<int>(value)) + ":" +
                         std::to_string(static_cast<int>(type)));
        // Once: what it does may be set again from inside.
        if (const std::function<void()> act = std::exchange(onHear, nullptr)) {
            act();
        }
    }
    void HearOther(bool /*contains*/, float /*value*/, EffectType /*type*/) {
        heard_.push_back(name_ + "/other");
    }

    std::function<void()> onHear; // done once, at the next hearing

private:
    std::string name_;
    std::vector<std::string>& heard_;
};

class EffectInfluenceListenersTest : public ::testing::Test {
protected:
    Hearer& Make(const std::string& name) {
        return world_.CreateGameObject(name).AddComponent<Hearer>(name, heard_);
    }
    void Send(EffectInfluenceType type = EffectInfluenceType::Slow) {
        listeners_.Send(type, true, 1.0f, EffectType::BoneBreakerSlow);
    }

    engine::World world_;
    EffectInfluenceListeners listeners_;
    std::vector<std::string> heard_;
};

TEST_F(EffectInfluenceListenersTest, EachInfluenceCallsItsOwnInAddingOrderAndTwiceWhatWasAddedTwice) {
    Hearer& a = Make("a");
    Hearer& b = Make("b");
    listeners_.Add(EffectInfluenceType::Slow, b, &Hearer::Hear);
    listeners_.Add(EffectInfluenceType::Freeze, a, &Hearer::Hear);
    listeners_.Add(EffectInfluenceType::Slow, a, &Hearer::Hear);
    listeners_.Add(EffectInfluenceType::Slow, b, &Hearer::Hear);
    listeners_.Send(EffectInfluenceType::Slow, false, 3.0f, EffectType::SupremacySlow);
    const std::string slow = "-3:" + std::to_string(static_cast<int>(EffectType::SupremacySlow));
    EXPECT_EQ(heard_, (std::vector<std::string>{"b" + slow, "a" + slow, "b" + slow}));

    // Removing takes the latest equal one only; another operation of the same part is another
    // listener, and removing what is not there changes nothing.
    heard_.clear();
    listeners_.Add(EffectInfluenceType::Slow, a, &Hearer::HearOther);
    listeners_.Remove(EffectInfluenceType::Slow, b, &Hearer::Hear);
    listeners_.Remove(EffectInfluenceType::Freeze, b, &Hearer::Hear);
    listeners_.Remove(EffectInfluenceType::Slow, a, &Hearer::HearOther);
    Send();
    const std::string one = "+1:" + std::to_string(static_cast<int>(EffectType::BoneBreakerSlow));
    EXPECT_EQ(heard_, (std::vector<std::string>{"b" + one, "a" + one}));
}

TEST_F(EffectInfluenceListenersTest, ASendingSeesTheListAsItBeganWhateverItsListenersChange) {
    Hearer& a = Make("a");
    Hearer& b = Make("b");
    Hearer& c = Make("c");
    listeners_.Add(EffectInfluenceType::Slow, a, &Hearer::Hear);
    listeners_.Add(EffectInfluenceType::Slow, b, &Hearer::Hear);
    // a takes b out and brings c in: b still hears this sending, c only the next one.
    a.onHear = [&] {
        listeners_.Remove(EffectInfluenceType::Slow, b, &Hearer::Hear);
        listeners_.Add(EffectInfluenceType::Slow, c, &Hearer::Hear);
    };
    Send();
    ASSERT_EQ(heard_.size(), 2u);
    EXPECT_EQ(heard_[1].substr(0, 1), "b");
    heard_.clear();
    Send();
    ASSERT_EQ(heard_.size(), 2u);
    EXPECT_EQ(heard_[0].substr(0, 1), "a");
    EXPECT_EQ(heard_[1].substr(0, 1), "c");

    // A clear from inside a sending lets it finish; the next one reaches nobody. A sending from inside
    // another sees what the outer one's listeners changed before it began.
    heard_.clear();
    c.onHear = [&] { listeners_.Clear(); };
    a.onHear = [&] {
        listeners_.Remove(EffectInfluenceType::Slow, c, &Hearer::Hear);
        Send(); // hears a alone
    };
    Send();
    ASSERT_EQ(heard_.size(), 3u);
    EXPECT_EQ(heard_[0].substr(0, 1), "a");
    EXPECT_EQ(heard_[1].substr(0, 1), "a");
    EXPECT_EQ(heard_[2].substr(0, 1), "c");
    heard_.clear();
    Send();
    EXPECT_TRUE(heard_.empty());
}

TEST_F(EffectInfluenceListenersTest, APartDestroyedIsNeverCalledAgain) {
    Hearer& a = Make("a");
    Hearer& b = Make("b");
    listeners_.Add(EffectInfluenceType::Slow, a, &Hearer::Hear);
    listeners_.Add(EffectInfluenceType::Slow, b, &Hearer::Hear);
    world_.Destroy(a.GetGameObject());
    world_.Step(0.02);
    Send();
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].substr(0, 1), "b");
}

} // namespace
} // namespace vexium
