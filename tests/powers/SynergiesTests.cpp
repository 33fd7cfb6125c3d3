// The synergy tables: the augment-synergy map and the recipes refused at load, the configurations by
// synergy, the card dependencies, and the dormant card tiers with the recipes they would grant.

#include "core/events/GameplaySessionFinishedEvent.h"
#include "core/events/ListenerToken.h"
#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "powers/fatalities/FatalitiesControlService.h"
#include "powers/model/FatalityRecipeTables.h"
#include "powers/synergies/ActiveSynergiesService.h"
#include "powers/synergies/SynergiesContainerService.h"
#include "powers/synergies/SynergiesDependenciesContainerService.h"
#include "rewards/AddActiveFatalityEvent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <set>
#include <vector>

using namespace vexium;

namespace {

using S = SynergyType;
using A = AugmentType;

// Builds the JSON document that FromJson reads in the tests below. The two lists are independent,
// so a case can leave one empty or make them disagree. Mind the order inside a pair: the augment
// comes first in the first list and the synergy first in the second, and as both are plain strings
// a swapped pair still compiles.
nlohmann::json MapFile(std::vector<std::pair<const char*, const char*>> augmentsToSynergies,
                       std::vector<std::pair<const char*, const char*>> synergiesToAugments) {
    // Both keys are written even for an empty list, so a table that leaves a pair out is an empty
    // array here, not an absent field.
    nlohmann::json file{{"augmentsToSynergies", nlohmann::json::array()},
                        {"synergiesToAugments", nlohmann::json::array()}};
    for (const auto& [augment, synergy] : augmentsToSynergies) {
        file["augmentsToSynergies"].push_back({{"augment", augment}, {"synergy", synergy}});
    }
    for (const auto& [synergy, augment] : synergiesToAugments) {
        file["synergiesToAugments"].push_back({{"synergy", synergy}, {"augment", augment}});
    }
    return file;
}

// Each case gives a pair of tables and whether loading refuses them. Silence in one table is
// accepted; what counts as a contradiction is a synergy or an augment that the two tables tie to
// different partners.
TEST(SynergyMap, TablesThatContradictEachOtherAreRefusedAndOnesThatOnlyLeaveOutArent) {
    struct Case {
        const char* what;
        nlohmann::json file;
        bool refused;
    };
    // In the third case Ricochet leads to RicochetSynergy, but RicochetSynergy leads back to
    // Shield. In the fourth Ricochet leads to ShieldSynergy, while the other table gives that
    // synergy to Shield and gives Ricochet its own.
    const Case cases[] = {
        {"both ways", MapFile({{"Ricochet", "RicochetSynergy"}}, {{"RicochetSynergy", "Ricochet"}}), false},
        {"one table leaves the pair out", MapFile({{"Ricochet", "RicochetSynergy"}}, {}), false},
        {"a synergy names another augment",
         MapFile({{"Ricochet", "RicochetSynergy"}, {"Shield", "ShieldSynergy"}},
                 {{"RicochetSynergy", "Shield"}}),
         true},
        {"an augment names another synergy",
         MapFile({{"Ricochet", "ShieldSynergy"}},
                 {{"RicochetSynergy", "Ricochet"}, {"ShieldSynergy", "Shield"}}),
         true},
    };
    for (const Case& c : cases) {
        if (c.refused) {
            // Any standard exception passes, so this test does not fix the type that loading
            // throws.
            EXPECT_THROW(AugmentsToSynergiesContainerSo::FromJson(c.file), std::exception) << c.what;
        } else {
            EXPECT_NO_THROW(AugmentsToSynergiesContainerSo::FromJson(c.file)) << c.what;
        }
    }
}

TEST(SynergyMap, ARecipeNamingASynergyNoAugmentHasIsAFault) {
    // The first table is left empty on purpose: the pairs of the second alone are enough for a map
    // that loads. KnucklesSynergy is not among them, and the unmapped recipe below depends on
    // that.
    const AugmentsToSynergiesContainerSo map =
        AugmentsToSynergiesContainerSo::FromJson(MapFile({}, {{"RicochetSynergy", "Ricochet"},
                                                              {"ShieldSynergy", "Shield"},
                                                              {"MagnetSynergy", "Magnet"},
                                                              {"WaiverSynergy", "Waiver"}}));
    using Table = FatalitiesAttachedAugmentsConfigSo::RecipesTable;
    // Wraps a single recipe, filed under Resistance both times, so the two configurations built
    // from it differ in their synergies alone.
    const auto recipes = [](std::vector<S> synergies) {
        return FatalitiesAttachedAugmentsConfigSo(
            Table({{FatalityType::Resistance, std::make_shared<const FatalityCardsConfigSo>(
                                                  FatalityType::Resistance, std::move(synergies), "")}}));
    };
    const FatalitiesAttachedAugmentsConfigSo sound =
        recipes({S::RicochetSynergy, S::ShieldSynergy, S::MagnetSynergy, S::WaiverSynergy});
    // Differs from the sound recipe in its last synergy only, so a reported fault can come from
    // nothing but KnucklesSynergy.
    const FatalitiesAttachedAugmentsConfigSo unmapped =
        recipes({S::RicochetSynergy, S::ShieldSynergy, S::MagnetSynergy, S::KnucklesSynergy});
    // An empty optional means that the recipe has no fault; otherwise the optional holds the text
    // that describes it.
    EXPECT_EQ(FatalityRecipeTables::RecipeFault(sound, &map), std::nullopt);
    const std::optional<std::string> fault = FatalityRecipeTables::RecipeFault(unmapped, &map);
    // Stops the test here if there is no text, because the lines below dereference the optional.
    ASSERT_TRUE(fault.has_value());
    // The text has to name both the fatality and the synergy, so that whoever reads it can find
    // the entry in the data. The rest of the wording is left free.
    EXPECT_NE(fault->find("Resistance"), std::string::npos) << *fault;
    EXPECT_NE(fault->find("KnucklesSynergy"), std::string::npos) << *fault;
    // Without a map nothing can be looked up, and that counts as a fault even for the recipe that
    // passed above.
    EXPECT_TRUE(FatalityRecipeTables::RecipeFault(sound, nullptr).has_value()) << "no map, no sound recipe";
}

// The three synergy services and the fatalities' service, installed in their start-up order.
class SynergyServices : public ::testing::Test {
protected:
    // Both registries are static and outlive a test, so they are emptied before the test as well
    // as after it. What an earlier test left registered can't reach this one.
    SynergyServices() {
        PubSubService::Clear();
        ServicesContainer::Clear();
    }
    // The world goes first, which destroys the services it owns while the registries still stand.
    // Only then are the registries emptied, so no entry for a dead service is carried into the
    // next test.
    ~SynergyServices() override {
        world_.reset();
        PubSubService::Clear();
        ServicesContainer::Clear();
    }

    // Makes the configuration of one synergy whose target is an augment. The scheme is set apart
    // from the cards, so a test can give cards to a scheme that must ignore them.
    static std::shared_ptr<const SynergyConfigSo> Config(S type, SynergyDependenceScheme scheme, A target,
                                                         std::vector<PowerUpCardType> cards) {
        SynergyConfigSo::Values values;
        values.synergyType = type;
        values.synergyDependenceScheme = scheme;
        values.synergyTargetUnit.synergyUnitType = SynergyUnitType::Augment;
        values.synergyTargetUnit.augmentDependenceType = target;
        // Cards are added as given, repeats included; the dependency test passes Claws twice to
        // see the repeat dropped by the service and not here.
        for (const PowerUpCardType card : cards) {
            SynergyDependence dependence;
            dependence.synergyDependence = SynergyDependenceType::FromCard;
            dependence.cardDependenceType = card;
            values.synergyDependencies.push_back(dependence);
        }
        // A weapon dependence never counts as a card's.
        values.synergyDependencies.push_back(SynergyDependence{});
        // All four entries point at one shared default tier configuration. Four are enough for the
        // highest level these tests reach, which is 3, so a tier can still be looked up there.
        values.synergyTierConfigs.assign(4, std::make_shared<const SynergyTierConfigSo>());
        return std::make_shared<const SynergyConfigSo>(std::move(values));
    }

    // Builds a fresh world with the four services in it. A second call in the same test replaces
    // the world, so references taken from the earlier services are no longer valid. Without
    // recipes the fatalities' service is handed a null configuration.
    void Install(int maxTier, std::vector<std::shared_ptr<const SynergyConfigSo>> configs,
                 std::shared_ptr<const FatalitiesAttachedAugmentsConfigSo> recipes = nullptr) {
        world_ = std::make_unique<engine::World>();
        engine::GameObject& root = world_->CreateGameObject("Services");
        container = &root.AddComponent<SynergiesContainerService>();
        // The configurations are handed over before the loop below initialises the services, so
        // each InitializeService already finds its own in place.
        container->SetContainers(std::make_shared<const SynergiesContainerSo>(maxTier, std::move(configs)),
                                 nullptr);
        dependencies = &root.AddComponent<SynergiesDependenciesContainerService>();
        active = &root.AddComponent<ActiveSynergiesService>();
        fatalities = &root.AddComponent<FatalitiesControlService>();
        fatalities->SetFatalitiesAttachedAugmentsConfig(std::move(recipes));
        // Each service is initialised and registered before the next one is initialised, so a
        // later service can find the earlier ones in ServicesContainer. Two separate loops, or
        // another order in this list, would take that away.
        for (InstantService* const service :
             std::vector<InstantService*>{container, dependencies, active, fatalities}) {
            service->InitializeService();
            ServicesContainer::AddService(*service);
        }
    }

    // Owns the object that carries the services. The four pointers below only borrow from it and
    // are valid from Install until the next Install or the end of the test.
    std::unique_ptr<engine::World> world_;
    SynergiesContainerService* container = nullptr;
    SynergiesDependenciesContainerService* dependencies = nullptr;
    ActiveSynergiesService* active = nullptr;
    FatalitiesControlService* fatalities = nullptr;
};

// A repeated synergy keeps the place of its first configuration and takes the value of its last:
// Ricochet, Shield, Ricochet gives the keys Ricochet, Shield, with the third configuration behind
// the first key.
TEST_F(SynergyServices, ALaterConfigOfASynergyReplacesTheEarlierInItsPlace) {
    const auto first = Config(S::RicochetSynergy, SynergyDependenceScheme::AugmentCard, A::Ricochet, {});
    const auto other = Config(S::ShieldSynergy, SynergyDependenceScheme::AugmentCard, A::Shield, {});
    const auto later = Config(S::RicochetSynergy, SynergyDependenceScheme::Mixed, A::Ricochet, {});
    Install(3, {first, other, later});
    EXPECT_EQ(container->SynergyKeys(), (std::vector<S>{S::RicochetSynergy, S::ShieldSynergy}));
    // Compares addresses, so the service must return the very object it was given and not an equal
    // copy.
    EXPECT_EQ(&container->GetSynergy(S::RicochetSynergy), later.get());
    EXPECT_FALSE(container->ContainsKey(S::MagnetSynergy));
    // Looking up an absent synergy throws and does not return a default, so ContainsKey has to be
    // asked first when the key is in doubt.
    EXPECT_THROW(container->GetSynergy(S::MagnetSynergy), std::out_of_range);
    // Count() stays at 3 although the key list has two entries, so it can't be used as the number
    // of keys.
    EXPECT_EQ(container->Count(), 3u);
}

// Only AugmentCard and Mixed lead to entries by card. WeaponCard doesn't, in spite of its name, so
// Cannon, which appears under the other three schemes alone, ends up with no entry at all.
TEST_F(SynergyServices, OnlyCardSchemesDependOnCardsAndEachCardIsListedOnce) {
    using P = PowerUpCardType;
    using Scheme = SynergyDependenceScheme;
    // The order of this list matters: Waiver stands before Knuckles, and the lists found under
    // Claws are expected in that same order.
    Install(3, {Config(S::RicochetSynergy, Scheme::AugmentAugment, A::Ricochet, {P::Cannon}),
                Config(S::ShieldSynergy, Scheme::WeaponAugment, A::Shield, {P::Cannon}),
                Config(S::MagnetSynergy, Scheme::WeaponCard, A::Magnet, {P::Cannon}),
                Config(S::WaiverSynergy, Scheme::AugmentCard, A::Waiver, {P::Claws, P::Claws, P::Vitamins}),
                Config(S::KnucklesSynergy, Scheme::Mixed, A::Knuckles, {P::Claws})});
    EXPECT_FALSE(dependencies->ContainsCardDependenceSynergies(P::Cannon));
    ASSERT_TRUE(dependencies->ContainsCardDependenceSynergies(P::Claws));
    std::vector<S> onClaws;
    for (const ISynergyConfig* const config : dependencies->GetCardDependenceSynergies(P::Claws)) {
        onClaws.push_back(config->AttachedSynergyType());
    }
    // Waiver names Claws twice but appears once. The order is that of the configurations, not of
    // the enum or of the cards.
    EXPECT_EQ(onClaws, (std::vector<S>{S::WaiverSynergy, S::KnucklesSynergy}));
    // The same links are read in both directions: from an augment to its cards, with the repeated
    // Claws dropped, and from a card to its augments.
    EXPECT_EQ(dependencies->GetAugmentCardDependence(A::Waiver), (std::vector<P>{P::Claws, P::Vitamins}));
    EXPECT_EQ(dependencies->GetCardAugmentDependence(P::Claws), (std::vector<A>{A::Waiver, A::Knuckles}));
    for (const A augment : {A::Ricochet, A::Shield, A::Magnet}) {
        EXPECT_FALSE(dependencies->ContainsAugmentCardDependencies(augment)) << static_cast<int>(augment);
    }
    // As with the container, a card without entries throws on lookup; the Contains call above is
    // the way to ask first.
    EXPECT_THROW(dependencies->GetCardDependenceSynergies(P::Cannon), std::out_of_range);
}

// The first raise only brings the synergy in and does not compare it with the top tier; that
// happens from the second raise on. With a top tier of 3 the third raise reaches it. With a top
// tier of 1 the first raise doesn't count as the top, the second does, and the level ends at 2.
TEST_F(SynergyServices, ATierReachesTheTopOnTheRaiseThatComparesAndTheRunsEndEmptiesTheTiers) {
    struct Case {
        int maxTier;
        int raisesToTop;
    };
    for (const Case c : {Case{3, 3}, Case{1, 2}}) {
        // Installs anew for each case, so the levels and the listener of the first case are not
        // carried into the second.
        Install(c.maxTier, {Config(S::WaiverSynergy, SynergyDependenceScheme::AugmentCard, A::Waiver,
                                   {PowerUpCardType::Claws})});
        int maxed = 0;
        active->MaxTierSynergiesCollectionChangedEvent.AddListener(ListenerToken{}, [&maxed] { ++maxed; });
        // Goes two raises beyond the top to show that the level stays, the synergy remains in the
        // set and the event isn't raised again.
        for (int raise = 1; raise <= c.raisesToTop + 2; ++raise) {
            active->RaiseSynergiesOf(PowerUpCardType::Claws);
            EXPECT_EQ(active->MaxLevelSynergiesHashSet().contains(S::WaiverSynergy), raise >= c.raisesToTop)
                << "top tier " << c.maxTier << ", raise " << raise;
        }
        // Read before the session's end is published, so only the raises are counted here and not
        // the emptying that follows.
        EXPECT_EQ(maxed, 1) << "top tier " << c.maxTier;
        EXPECT_EQ(active->GetSynergyLevel(S::WaiverSynergy), c.raisesToTop) << "no raise past the top";
        // With a top tier of 1 the level is 2 by now, and a tier configuration must still be found
        // for it.
        EXPECT_NE(active->GetSynergyTier(S::WaiverSynergy), nullptr);
        // The checks follow at once, with no frame between, so the service has to empty its
        // collections while the event is being published.
        PubSubService::Publish(GameplaySessionFinishedEvent());
        EXPECT_TRUE(active->ActiveSynergies().empty());
        EXPECT_TRUE(active->MaxLevelSynergiesHashSet().empty());
    }
}

// Rampage needs Waiver and Knuckles, which both hang on Claws and so rise together. Resistance
// shares Waiver but also needs Shield, which has no configuration here, so one synergy at the top
// must not be enough to grant it.
TEST_F(SynergyServices, ARecipeWhoseSynergiesAllReachTheTopIsGrantedOnceAndForgottenAtTheRunsEnd) {
    using Table = FatalitiesAttachedAugmentsConfigSo::RecipesTable;
    auto recipes = std::make_shared<const FatalitiesAttachedAugmentsConfigSo>(
        Table({{FatalityType::Rampage,
                std::make_shared<const FatalityCardsConfigSo>(
                    FatalityType::Rampage, std::vector<S>{S::WaiverSynergy, S::KnucklesSynergy}, "")},
               {FatalityType::Resistance,
                std::make_shared<const FatalityCardsConfigSo>(
                    FatalityType::Resistance, std::vector<S>{S::WaiverSynergy, S::ShieldSynergy}, "")}}));
    // With a top tier of 2, the second raise of Claws takes both synergies to the top and grants
    // Rampage.
    Install(
        2,
        {Config(S::WaiverSynergy, SynergyDependenceScheme::AugmentCard, A::Waiver, {PowerUpCardType::Claws}),
         Config(S::KnucklesSynergy, SynergyDependenceScheme::AugmentCard, A::Knuckles,
                {PowerUpCardType::Claws})},
        recipes);
    std::vector<FatalityType> granted;
    ListenerToken token;
    PubSubService::RegisterListener<AddActiveFatalityEvent>(
        token, [&granted](const AddActiveFatalityEvent& e) { granted.push_back(e.AddedFatality()); });
    // Raises three and four change nothing, and the grant must not be repeated by them.
    for (int raise = 0; raise < 4; ++raise) {
        active->RaiseSynergiesOf(PowerUpCardType::Claws);
    }
    // Comparing the whole list checks two things at once: Rampage was announced a single time and
    // Resistance not at all.
    EXPECT_EQ(granted, std::vector<FatalityType>{FatalityType::Rampage});
    EXPECT_EQ(fatalities->ActiveFatalities(), std::vector<FatalityType>{FatalityType::Rampage});
    PubSubService::Publish(GameplaySessionFinishedEvent());
    EXPECT_TRUE(fatalities->ActiveFatalities().empty());
}

} // namespace
