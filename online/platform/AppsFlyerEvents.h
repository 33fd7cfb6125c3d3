#pragma once

#include "core/services/SingletonComponent.h"

#include <string_view>

namespace vexium {

// The attribution events. When the component starts it reports the login and sets the currency of
// the values it reports to US dollars.
class AppsFlyerEvents : public SingletonComponent<AppsFlyerEvents> {
public:
    // "rewarded_video": a rewarded ad was watched to its reward.
    static void EventRewardedAdWatched();

    // The attribution service's answers on the install's conversion data: each only passes its text
    // to the attribution log under its own name.
    virtual void onConversionDataSuccess(std::string_view conversionData);
    virtual void onConversionDataFail(std::string_view error);
    virtual void onAppOpenAttribution(std::string_view attributionData);
    virtual void onAppOpenAttributionFailure(std::string_view error);

protected:
    AppsFlyerEvents& GetCurrentInstance() override { return *this; }
    void Start() override;
};

} // namespace vexium
