#include "core/utilities/DebugExtensions.h"

#include "engine/platform/Log.h"

namespace vexium {

const std::map<DebugExtensions::MessageType, std::string>& DebugExtensions::MessageColour() {
    static const std::map<MessageType, std::string> colours{
        {MessageType::Log, "white"},
        {MessageType::Warning, "yellow"},
        {MessageType::Error, "red"},
    };
    return colours;
}

void DebugExtensions::DebugMessage(std::string_view message, MessageType messageType) {
    const std::string& colour = MessageColour().at(messageType);
    engine::Log::Info("<color=" + colour + ">" + std::string(message) + "</color>");
}

} // namespace vexium
