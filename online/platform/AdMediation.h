#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexium {

// The ad-mediation service as this build calls it. No mediation SDK is linked: this stand-in keeps
// each call in order, with its values, and hands the events it is told to raise to their subscribers.
// The rewarded and interstitial events are only recorded: the local provider plays those itself.
class AdMediation {
public:
    // What the service says of one impression; a text it leaves out is empty.
    struct AdInfo {
        std::string adNetwork;
        std::string instanceName;
        std::string adUnit;
        std::optional<double> revenue;

        // The revenue in the shortest decimal text that reads back the same, or `none` without one.
        std::string RevenueText(std::string_view none) const;
    };

    // One call as it was made.
    struct Call {
        std::string name;
        std::vector<std::string> values;
        bool operator==(const Call&) const = default;
    };

    using Listener = std::function<void()>;
    using ImpressionListener = std::function<void(const AdInfo&)>;

    void SetConsent(bool consent);
    void SubscribeInitializationCompleted(Listener listener);
    void SubscribeImpressionDataReady(ImpressionListener listener);
    // The product analytics' own hook on the impressions' revenue.
    void SubscribeImpressionRevenue(std::string_view subscriber, ImpressionListener listener);
    void Init(std::string_view appKey, const std::vector<std::string>& adUnits);
    void SubscribeRewardedVideoEvents();
    void SubscribeInterstitialEvents();
    void SetMetaData(std::string_view key, std::string_view value);
    void OnApplicationPause(bool paused);
    void LoadRewardedVideo();
    void LoadInterstitial();

    // The service's answers, raised to their subscribers.
    void CompleteInitialization();
    void ReportImpression(const AdInfo& info);

    const std::vector<Call>& Calls() const { return calls_; }

private:
    void Record(std::string name, std::vector<std::string> values = {});

    std::vector<Call> calls_;
    std::vector<Listener> initializationCompleted_;
    std::vector<ImpressionListener> impressionListeners_;
};

} // namespace vexium
