/*
 * Combines the platform's live reachability with the stored outcome of one web request. Start, or
 * an asynchronous caller that comes first, launches the Check routine; its flags on the instance
 * are what the status methods read and what waiting callers poll each frame. The flags move from
 * idle to checking to checked and do not return to idle, so the outcome is kept while reachability
 * is asked afresh each time.
 */
#include "online/platform/NetworkConnectionHelper.h"

#include "core/utilities/ArgumentException.h"
#include "engine/core/World.h"
#include "online/platform/LocalWebProbe.h"

namespace vexium {

bool NetworkConnectionHelper::HasNetworkConnection(const engine::Network& network) {
    const engine::NetworkReachability reachability = network.Reachability();
    switch (reachability) {
    case engine::NetworkReachability::NotReachable:
        return false;
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
        return true;
    }
    throw ArgumentOutOfRangeException("reachability", static_cast<long long>(reachability),
                                      "Unknown network reachability");
}

bool NetworkConnectionHelper::HasNetworkConnection() {
    const NetworkConnectionHelper* const helper = I();
    return helper != nullptr && HasNetworkConnection(helper->GetWorld().Net());
}

InternetConnection NetworkConnectionHelper::InternetConnectionStatus() {
    const NetworkConnectionHelper* const helper = I();
    if (helper == nullptr || !helper->didCheck_) {
        return InternetConnection::NotTested;
    }
    return helper->hasInternet_ ? InternetConnection::Ok : InternetConnection::NotOk;
}

bool NetworkConnectionHelper::HasInternetConnection() {
    return HasNetworkConnection() && InternetConnectionStatus() == InternetConnection::Ok;
}

engine::Task<bool> NetworkConnectionHelper::HasInternetConnectionAsync() {
    if (!HasNetworkConnection()) {
        co_return false;
    }
    // The network check above returned true, which needs an instance, so I() is not null here. The
    // Ref is tested again after each frame because the component may be destroyed while this task
    // is suspended.
    const engine::Ref<NetworkConnectionHelper> helper(*I());
    if (helper->didCheck_) {
        co_return helper->hasInternet_;
    }
    if (!helper->isChecking_) {
        helper->StartCheck();
    }
    engine::TaskScheduler& tasks = helper->GetWorld().Tasks();
    while (helper && helper->isChecking_) {
        co_await tasks.NextFrame();
    }
    co_return helper && helper->hasInternet_;
}

void NetworkConnectionHelper::Start() {
    // An early asker may have started the request already.
    if (I() != this || isChecking_ || didCheck_) {
        return;
    }
    StartCheck();
}

void NetworkConnectionHelper::StartCheck() {
    didCheck_ = false;
    // Set before the routine starts, since Check clears it at its end; the other way round, a
    // check that finished at once would stay marked as running.
    isChecking_ = true;
    StartRoutine(Check());
}

engine::Routine NetworkConnectionHelper::Check() {
    engine::World& world = GetWorld();
    const double sent = world.Time().RealtimeSinceStartup();
    // The check never throws into the game: an unknown reachability is no network.
    bool reachable = false;
    try {
        reachable = HasNetworkConnection(world.Net());
    } catch (const ArgumentOutOfRangeException&) {
        reachable = false;
    }
    const LocalWebProbe::Request request = LocalWebProbe::Head(sent, reachable);
    const double deadline = sent + kRequestTimeoutSeconds;
    if (request.answerAt > world.Time().RealtimeSinceStartup()) {
        co_await engine::WaitUntil([&world, &request, deadline] {
            const double now = world.Time().RealtimeSinceStartup();
            return now >= request.answerAt || now >= deadline;
        });
    }
    // Sent at 10 s, the deadline is 15: an answer due at 13 counts, while one due at 18 lets the
    // wait end at 15 and is a time-out. An answer due at infinity is cut off the same way.
    const bool answered = request.answerAt <= deadline;
    hasInternet_ = answered && request.result == WebRequestResult::Success;
    didCheck_ = true;
    isChecking_ = false;
}

} // namespace vexium
