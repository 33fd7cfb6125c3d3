#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "core/events/ListenerToken.h"

#include <memory>
#include <vector>

namespace test_support {

// A value-changed channel with a listener that records every value raised on it.
struct HeardChannel {
    std::shared_ptr<vexium::IntEventChannelSO> channel = std::make_shared<vexium::IntEventChannelSO>();
    vexium::ListenerToken token;
    std::vector<int> values;

    HeardChannel() {
        channel->onEvent->AddListener(token, [this](int value) { values.push_back(value); });
    }
    HeardChannel(const HeardChannel&) = delete;
    HeardChannel& operator=(const HeardChannel&) = delete;
};

} // namespace test_support
