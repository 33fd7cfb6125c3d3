#include "core/services/AsynchronousService.h"
#include "core/services/InstantService.h"
#include "core/services/ServicesContainer.h"
#include "core/services/ServicesInstaller.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vexium;

namespace {

using Journal = std::vector<std::string>;

// Notes its initialisation and which of the other test services it could fetch at that moment.
class RecordingService : public InstantService {
public:
    RecordingService(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    void InitializeService() override {
        journal_.push_back(name_ + Seen());
        if (throws_) {
            throw std::runtime_error(name_ + " failed");
        }
    }
    void SetThrows() { throws_ = true; }

private:
    std::string Seen() const;

    Journal& journal_;
    std::string name_;
    bool throws_ = false;
};

// Distinct classes, so that each has its own key in the container.
class FirstService : public RecordingService {
    using RecordingService::RecordingService;
};
class SecondService : public RecordingService {
    using RecordingService::RecordingService;
};
class ThirdService : public RecordingService {
    using RecordingService::RecordingService;
};

std::string RecordingService::Seen() const {
    std::string seen = " sees";
    seen += ServicesContainer::ContainsService<FirstService>() ? " first" : "";
    seen += ServicesContainer::ContainsService<SecondService>() ? " second" : "";
    seen += ServicesContainer::ContainsService<ThirdService>() ? " third" : "";
    return seen;
}

// Completes when the test says so.
class PendingService : public AsynchronousService {
public:
    explicit PendingService(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    engine::Task<void> InitializeService(engine::CancellationToken token) override {
        journal_.push_back(name_ + " starts");
        token_ = token;
        return completion_.GetTask();
    }
    void Finish() { completion_.TrySetResult(); }
    void Fail() {
        completion_.TrySetException(std::make_exception_ptr(std::runtime_error(name_ + " failed")));
    }
    engine::CancellationToken SeenToken() const { return token_; }

private:
    Journal& journal_;
    std::string name_;
    engine::TaskCompletionSource<void> completion_;
    engine::CancellationToken token_;
};
class FirstAsyncService : public PendingService {
    using PendingService::PendingService;
};
class SecondAsyncService : public PendingService {
    using PendingService::PendingService;
};

class ServicesInstallerTest : public ::testing::Test {
protected:
    void SetUp() override { ServicesContainer::Clear(); }
    void TearDown() override { ServicesContainer::Clear(); }

    template <class T> T& Make(const std::string& name) {
        return world_.CreateGameObject(name).AddComponent<T>(journal_, name);
    }
    ServicesInstaller& MakeInstaller() {
        return world_.CreateGameObject("installer").AddComponent<ServicesInstaller>();
    }

    Journal journal_; // outlives the world
    engine::World world_;
};

TEST_F(ServicesInstallerTest, InstantServicesRunInListOrderEachRegisteredRightAfterItsOwnInitialisation) {
    auto& third = Make<ThirdService>("third");
    auto& first = Make<FirstService>("first");
    auto& second = Make<SecondService>("second");
    ServicesInstaller& installer = MakeInstaller();
    installer.SetInstantServices({first, second, third});

    const engine::Task<void> task = installer.InitializeServices({});

    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    EXPECT_TRUE(installer.Initialized());
    EXPECT_EQ(journal_, (Journal{"first sees", "second sees first", "third sees first second"}));
    EXPECT_EQ(ServicesContainer::GetService<FirstService>(), &first);
    EXPECT_EQ(ServicesContainer::GetService<SecondService>(), &second);
    EXPECT_EQ(ServicesContainer::GetService<ThirdService>(), &third);
}

TEST_F(ServicesInstallerTest, ServiceWithoutAutoInjectIsInitialisedButNotRegistered) {
    auto& first = Make<FirstService>("first");
    auto& second = Make<SecondService>("second");
    first.SetAutoInjectService(false);
    ServicesInstaller& installer = MakeInstaller();
    installer.SetInstantServices({first, second});

    installer.InitializeServices({}).Forget();

    EXPECT_EQ(journal_, (Journal{"first sees", "second sees"}));
    EXPECT_FALSE(ServicesContainer::ContainsService<FirstService>());
    EXPECT_TRUE(ServicesContainer::ContainsService<SecondService>());
}

TEST_F(ServicesInstallerTest, SecondInstallationAfterACompletedOneRunsNothing) {
    auto& first = Make<FirstService>("first");
    ServicesInstaller& installer = MakeInstaller();
    installer.SetInstantServices({first});
    installer.InitializeServices({}).Forget();
    journal_.clear();

    const engine::Task<void> again = installer.InitializeServices({});

    EXPECT_EQ(again.Status(), engine::TaskStatus::Succeeded);
    EXPECT_TRUE(journal_.empty());
}

TEST_F(ServicesInstallerTest, ThrowingServiceStopsTheInstallation) {
    auto& first = Make<FirstService>("first");
    auto& second = Make<SecondService>("second");
    auto& third = Make<ThirdService>("third");
    second.SetThrows();
    ServicesInstaller& installer = MakeInstaller();
    installer.SetInstantServices({first, second, third});

    const engine::Task<void> task = installer.InitializeServices({});

    EXPECT_EQ(task.Status(), engine::TaskStatus::Faulted);
    EXPECT_THROW(task.Result(), std::runtime_error);
    EXPECT_FALSE(installer.Initialized());
    EXPECT_EQ(journal_, (Journal{"first sees", "second sees first"}));
    EXPECT_TRUE(ServicesContainer::ContainsService<FirstService>());
    EXPECT_FALSE(ServicesContainer::ContainsService<SecondService>());
    EXPECT_FALSE(ServicesContainer::ContainsService<ThirdService>());
}

TEST_F(ServicesInstallerTest, MissingListEntryFailsTheInstallationAtThatPlace) {
    auto& first = Make<FirstService>("first");
    auto& gone = Make<SecondService>("second");
    auto& third = Make<ThirdService>("third");
    ServicesInstaller& installer = MakeInstaller();
    installer.SetInstantServices({first, gone, third});
    world_.Destroy(gone);
    world_.Step(0.016);

    const engine::Task<void> task = installer.InitializeServices({});

    EXPECT_EQ(task.Status(), engine::TaskStatus::Faulted);
    EXPECT_THROW(task.Result(), std::logic_error);
    EXPECT_EQ(journal_, (Journal{"first sees"}));
    EXPECT_FALSE(installer.Initialized());
}

TEST_F(ServicesInstallerTest, AsynchronousServicesRunOneAfterAnotherAfterTheInstantOnes) {
    auto& instant = Make<FirstService>("instant");
    auto& a = Make<FirstAsyncService>("a");
    auto& b = Make<SecondAsyncService>("b");
    ServicesInstaller& installer = MakeInstaller();
    installer.SetInstantServices({instant});
    installer.SetAsynchronousServices({a, b});
    engine::CancellationTokenSource source;

    const engine::Task<void> task = installer.InitializeServices(source.Token());

    EXPECT_EQ(journal_, (Journal{"instant sees", "a starts"}));
    EXPECT_EQ(task.Status(), engine::TaskStatus::Pending);
    EXPECT_FALSE(ServicesContainer::ContainsService<FirstAsyncService>());

    a.Finish();
    EXPECT_EQ(journal_, (Journal{"instant sees", "a starts", "b starts"}));
    EXPECT_EQ(ServicesContainer::GetService<FirstAsyncService>(), &a);
    EXPECT_FALSE(installer.Initialized());

    b.Finish();
    EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(ServicesContainer::GetService<SecondAsyncService>(), &b);
    EXPECT_TRUE(installer.Initialized());
    EXPECT_TRUE(b.SeenToken().CanBeCanceled()); // the installer's token reaches each service
}

TEST_F(ServicesInstallerTest, CancellationEndsTheInstallationBeforeTheNextAsynchronousService) {
    auto& a = Make<FirstAsyncService>("a");
    auto& b = Make<SecondAsyncService>("b");
    ServicesInstaller& installer = MakeInstaller();
    installer.SetAsynchronousServices({a, b});
    engine::CancellationTokenSource source;
    const engine::Task<void> task = installer.InitializeServices(source.Token());

    source.Cancel();
    EXPECT_EQ(task.Status(), engine::TaskStatus::Pending); // the running service decides for itself
    a.Finish();

    EXPECT_EQ(task.Status(), engine::TaskStatus::Canceled);
    EXPECT_EQ(journal_, (Journal{"a starts"}));
    EXPECT_TRUE(ServicesContainer::ContainsService<FirstAsyncService>());
    EXPECT_FALSE(installer.Initialized());
}

TEST_F(ServicesInstallerTest, CancelledTokenStillRunsTheInstantServices) {
    auto& instant = Make<FirstService>("instant");
    auto& a = Make<FirstAsyncService>("a");
    engine::CancellationTokenSource source;
    source.Cancel();

    {
        ServicesInstaller& installer = MakeInstaller();
        installer.SetInstantServices({instant});
        const engine::Task<void> task = installer.InitializeServices(source.Token());
        EXPECT_EQ(task.Status(), engine::TaskStatus::Succeeded);
        EXPECT_TRUE(installer.Initialized());
    }
    {
        ServicesInstaller& installer = MakeInstaller();
        installer.SetAsynchronousServices({a});
        const engine::Task<void> task = installer.InitializeServices(source.Token());
        EXPECT_EQ(task.Status(), engine::TaskStatus::Canceled);
        EXPECT_FALSE(installer.Initialized());
    }
    EXPECT_EQ(journal_, (Journal{"instant sees"}));
}

TEST_F(ServicesInstallerTest, FailingAsynchronousServiceFaultsTheInstallation) {
    auto& a = Make<FirstAsyncService>("a");
    auto& b = Make<SecondAsyncService>("b");
    ServicesInstaller& installer = MakeInstaller();
    installer.SetAsynchronousServices({a, b});
    const engine::Task<void> task = installer.InitializeServices({});

    a.Fail();

    EXPECT_EQ(task.Status(), engine::TaskStatus::Faulted);
    EXPECT_EQ(journal_, (Journal{"a starts"}));
    EXPECT_FALSE(ServicesContainer::ContainsService<FirstAsyncService>());
    EXPECT_FALSE(installer.Initialized());
}

TEST_F(ServicesInstallerTest, InstallerDestroyedWhileWaitingEndsCancelled) {
    auto& a = Make<FirstAsyncService>("a");
    ServicesInstaller& installer = MakeInstaller();
    installer.SetAsynchronousServices({a});
    const engine::Task<void> task = installer.InitializeServices({});

    world_.Destroy(installer.GetGameObject());
    world_.Step(0.016);
    a.Finish();

    EXPECT_EQ(task.Status(), engine::TaskStatus::Canceled);
}

TEST_F(ServicesInstallerTest, DontDestroyOnLoadFlagMovesTheInstallerOutOfItsScene) {
    for (const bool flag : {false, true}) {
        ServicesInstaller& installer = MakeInstaller();
        installer.SetDontDestroyOnLoad(flag);
        const engine::SceneHandle before = installer.GetGameObject().Scene();

        installer.InitializeServices({}).Forget();

        EXPECT_EQ(installer.MarkedAsDontDestroy(), flag);
        EXPECT_EQ(installer.GetGameObject().Scene(), flag ? engine::SceneManager::kPersistentScene : before);
    }
}

TEST_F(ServicesInstallerTest, TryInjectServiceFollowsTheFlag) {
    auto& on = Make<FirstService>("on");
    auto& off = Make<SecondService>("off");
    off.SetAutoInjectService(false);

    ServicesInstaller::TryInjectService(on);
    ServicesInstaller::TryInjectService(off);

    EXPECT_TRUE(ServicesContainer::ContainsService<FirstService>());
    EXPECT_FALSE(ServicesContainer::ContainsService<SecondService>());
}

} // namespace
