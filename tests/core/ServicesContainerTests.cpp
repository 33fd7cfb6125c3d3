#include "core/services/InstantService.h"
#include "core/services/ServicesContainer.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace vexium;

namespace {

class ITargetProvider {
public:
    virtual ~ITargetProvider() = default;
    virtual int Target() const = 0;
};

class AimService : public InstantService, public ITargetProvider {
public:
    void InitializeService() override {}
    int Target() const override { return 7; }
};

class SniperAimService : public AimService {};

class LootService : public InstantService {
public:
    void InitializeService() override {}
};

class ServicesContainerTest : public ::testing::Test {
protected:
    template <class T> T& MakeService() { return world_.CreateGameObject("service").AddComponent<T>(); }

    engine::World world_;
};

TEST_F(ServicesContainerTest, FindsAServiceOnlyUnderItsOwnClass) {
    AimService& aim = MakeService<AimService>();
    ServicesContainer::AddService(aim);

    EXPECT_EQ(ServicesContainer::GetService<AimService>(), &aim);
    EXPECT_TRUE(ServicesContainer::ContainsService<AimService>());

    // Bases, interfaces and derived classes are other keys.
    EXPECT_EQ(ServicesContainer::GetService<InstantService>(), nullptr);
    EXPECT_EQ(ServicesContainer::GetService<ComponentService>(), nullptr);
    EXPECT_EQ(ServicesContainer::GetService<engine::Component>(), nullptr);
    EXPECT_EQ(ServicesContainer::GetService<ITargetProvider>(), nullptr);
    EXPECT_EQ(ServicesContainer::GetService<SniperAimService>(), nullptr);
    EXPECT_FALSE(ServicesContainer::ContainsService<InstantService>());
    EXPECT_FALSE(ServicesContainer::ContainsService<ITargetProvider>());
}

TEST_F(ServicesContainerTest, RegistersUnderTheRunTimeClassNotTheNamedOne) {
    SniperAimService& sniper = MakeService<SniperAimService>();
    InstantService& asBase = sniper;
    ServicesContainer::AddService<InstantService>(asBase);

    EXPECT_EQ(ServicesContainer::GetService<SniperAimService>(), &sniper);
    EXPECT_EQ(ServicesContainer::GetService<InstantService>(), nullptr);
    EXPECT_EQ(ServicesContainer::GetService<AimService>(), nullptr);
}

TEST_F(ServicesContainerTest, AbsentClassGivesNothing) {
    EXPECT_EQ(ServicesContainer::GetService<LootService>(), nullptr);
    EXPECT_FALSE(ServicesContainer::ContainsService<LootService>());
}

TEST_F(ServicesContainerTest, SecondObjectOfAClassReplacesTheFirst) {
    AimService& first = MakeService<AimService>();
    AimService& second = MakeService<AimService>();
    ServicesContainer::AddService(first);
    ServicesContainer::AddService(second);

    EXPECT_EQ(ServicesContainer::GetService<AimService>(), &second);
}

TEST_F(ServicesContainerTest, ServicesOfDifferentClassesLiveSideBySide) {
    AimService& aim = MakeService<AimService>();
    LootService& loot = MakeService<LootService>();
    ServicesContainer::AddService(aim);
    ServicesContainer::AddService(loot);

    EXPECT_EQ(ServicesContainer::GetService<AimService>(), &aim);
    EXPECT_EQ(ServicesContainer::GetService<LootService>(), &loot);
}

TEST_F(ServicesContainerTest, DestroyedServiceReadsAsAbsent) {
    AimService& aim = MakeService<AimService>();
    ServicesContainer::AddService(aim);

    world_.Destroy(aim.GetGameObject());
    world_.Step(0.016);

    EXPECT_EQ(ServicesContainer::GetService<AimService>(), nullptr);
    EXPECT_FALSE(ServicesContainer::ContainsService<AimService>());

    // A new service of the class can take its place.
    AimService& replacement = MakeService<AimService>();
    ServicesContainer::AddService(replacement);
    EXPECT_EQ(ServicesContainer::GetService<AimService>(), &replacement);
}

TEST_F(ServicesContainerTest, ServicesOfAWorldThatIsGoneReadAsAbsent) {
    {
        engine::World other;
        ServicesContainer::AddService(other.CreateGameObject("service").AddComponent<LootService>());
        ASSERT_NE(ServicesContainer::GetService<LootService>(), nullptr);
    }
    EXPECT_EQ(ServicesContainer::GetService<LootService>(), nullptr);
}

} // namespace
