#pragma once

#include <limits>
#include <optional>
#include <string_view>

namespace vexium {

// How a web request ended.
enum class WebRequestResult {
    Success,
    ConnectionError,
    ProtocolError,
    DataError,
};

// The web request of the internet check. This build makes no network requests: the request is
// answered locally, by default with success while the platform reports a network and with a
// connection error otherwise, at once. Tests script the answer and how long it takes; an answer that
// takes longer than the caller waits is a time-out.
class LocalWebProbe {
public:
    LocalWebProbe() = delete;

    // Where the request would go: a host that answers HEAD requests over an encrypted connection.
    static constexpr std::string_view kAddress = "https://www.example.com/";
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    struct Script {
        // Unset: answered by the platform's reachability.
        std::optional<WebRequestResult> answer;
        // Seconds of real time from the request to its answer.
        double answerSeconds = 0.0;
        // Requests sent in this game instance.
        int requests = 0;
    };
    static Script& Current();

    struct Request {
        // Real time at which the answer arrives.
        double answerAt = 0.0;
        WebRequestResult result = WebRequestResult::ConnectionError;
    };
    // Sends a HEAD request at real time `now`, the platform reporting `reachable`.
    static Request Head(double now, bool reachable);
};

} // namespace vexium
