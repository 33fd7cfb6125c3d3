/*
 * Keeps a journal of the mediation calls and plays the service's answers back to whoever
 * subscribed. Calls made by the game go through Record, which appends the name and the values as
 * text, so the order of the journal is the order of the calls. Initialization and impression
 * listeners are also stored, and CompleteInitialization and ReportImpression run them in the order
 * they subscribed.
 */
#include "online/platform/AdMediation.h"

#include <array>
#include <charconv>
#include <utility>

namespace vexium {

namespace {

std::string MediationFlagText(bool value) {
    return value ? "true" : "false";
}

} // namespace

std::string AdMediation::AdInfo::RevenueText(std::string_view none) const {
    if (!revenue) {
        return std::string(none);
    }
    // The shortest form of a double takes at most 24 characters, so the conversion always fits.
    std::array<char, 32> text{};
    const std::to_chars_result written = std::to_chars(text.data(), text.data() + text.size(), *revenue);
    // to_chars writes no terminator; written.ptr marks the end of the text. A revenue of 0.0125
    // gives "0.0125".
    return std::string(text.data(), written.ptr);
}

void AdMediation::SetConsent(bool consent) {
    Record("set_consent", {MediationFlagText(consent)});
}

void AdMediation::SubscribeInitializationCompleted(Listener listener) {
    Record("subscribe", {"initialization_completed"});
    initializationCompleted_.push_back(std::move(listener));
}

void AdMediation::SubscribeImpressionDataReady(ImpressionListener listener) {
    Record("subscribe", {"impression_data_ready"});
    impressionListeners_.push_back(std::move(listener));
}

void AdMediation::SubscribeImpressionRevenue(std::string_view subscriber, ImpressionListener listener) {
    Record("subscribe_impression_revenue", {std::string(subscriber)});
    // Joins the same list as SubscribeImpressionDataReady, so ReportImpression reaches both kinds
    // of subscriber. The subscriber's name goes into the journal alone.
    impressionListeners_.push_back(std::move(listener));
}

void AdMediation::Init(std::string_view appKey, const std::vector<std::string>& adUnits) {
    // The key comes first and the units follow: key "k" with units "a" and "b" is recorded as
    // {"k", "a", "b"}.
    std::vector<std::string> values{std::string(appKey)};
    values.insert(values.end(), adUnits.begin(), adUnits.end());
    Record("init", std::move(values));
}

void AdMediation::SubscribeRewardedVideoEvents() {
    for (const char* const event : {"rewarded_video_opened", "rewarded_video_closed",
                                    "rewarded_video_show_failed", "rewarded_video_rewarded"}) {
        Record("subscribe", {event});
    }
}

void AdMediation::SubscribeInterstitialEvents() {
    for (const char* const event :
         {"interstitial_opened", "interstitial_closed", "interstitial_show_failed"}) {
        Record("subscribe", {event});
    }
}

void AdMediation::SetMetaData(std::string_view key, std::string_view value) {
    Record("set_meta_data", {std::string(key), std::string(value)});
}

void AdMediation::OnApplicationPause(bool paused) {
    Record("on_application_pause", {MediationFlagText(paused)});
}

void AdMediation::LoadRewardedVideo() {
    Record("load_rewarded_video");
}

void AdMediation::LoadInterstitial() {
    Record("load_interstitial");
}

void AdMediation::CompleteInitialization() {
    // A copy: a listener may subscribe again while it runs.
    const std::vector<Listener> listeners = initializationCompleted_;
    for (const Listener& listener : listeners) {
        listener();
    }
}

void AdMediation::ReportImpression(const AdInfo& info) {
    // Copied because a listener that subscribes while it runs could reallocate the vector under
    // the loop. The newcomer hears the next impression, not this one.
    const std::vector<ImpressionListener> listeners = impressionListeners_;
    for (const ImpressionListener& listener : listeners) {
        listener(info);
    }
}

void AdMediation::Record(std::string name, std::vector<std::string> values) {
    calls_.push_back({std::move(name), std::move(values)});
}

} // namespace vexium
