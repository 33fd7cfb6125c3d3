#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vexium {

// Coloured debug lines in the engine log.
class DebugExtensions {
public:
    enum class MessageType { Log = 0, Warning = 1, Error = 2 };

    DebugExtensions() = delete;

    // Log "white", Warning "yellow", Error "red".
    static const std::map<MessageType, std::string>& MessageColour();

    // Writes "<color=" + the type's colour + ">" + message + "</color>" to the engine log at
    // information level, whatever the type: the type only picks the colour. A value outside the
    // three types throws std::out_of_range.
    static void DebugMessage(std::string_view message, MessageType messageType);
};

} // namespace vexium
