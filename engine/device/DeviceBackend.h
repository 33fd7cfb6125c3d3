#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the device service hands to the real machine. Every call has a do-nothing default, so a
// backend overrides only what its platform can do. The service has already checked its
// arguments (an address given to OpenUrl is a web address).
class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;

    virtual void Vibrate(int /*milliseconds*/) {}
    virtual void OpenUrl(std::string_view /*url*/) {}
    virtual void SetClipboardText(std::string_view /*text*/) {}
    // The system clipboard; empty when the backend cannot read it, so the service answers with
    // the text it last put there.
    virtual std::optional<std::string> ClipboardText() { return std::nullopt; }
};

} // namespace engine
