#pragma once

#include "core/services/SingletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string>

namespace vexium {

// Asks for a store rating after certain chapters and keeps each prompt's answer under
// "RateUsLocation{index}": 1 when closed, 2 when the player went to rate.
class RateUs : public SingletonComponent<RateUs> {
public:
    static constexpr int kClosed = 1;
    static constexpr int kRated = 2;
    static std::string KeyOf(int index) { return "RateUsLocation" + std::to_string(index); }

    void SetContainer(engine::GameObject& container) { container_ = container; }
    // The store page of this game (a web address from the settings).
    void SetStoreUrl(std::string url) { storeUrl_ = std::move(url); }

    void Show(int index);
    void OnRateUsClick();
    void OnCloseClick();

protected:
    RateUs& GetCurrentInstance() override { return *this; }

private:
    void Answer(int value);

    engine::Ref<engine::GameObject> container_;
    std::string storeUrl_;
    int rateUsIndex_ = 1;
};

} // namespace vexium
