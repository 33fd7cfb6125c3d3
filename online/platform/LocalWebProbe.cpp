/*
 * Answers the internet check without network traffic: Head counts the request in the game
 * instance's shared script, then stamps the scripted answer, or one derived from reachability,
 * with its arrival time.
 */
#include "online/platform/LocalWebProbe.h"

#include "core/services/GameInstance.h"

namespace vexium {

LocalWebProbe::Script& LocalWebProbe::Current() {
    return GameInstance::Current().Part<Script>();
}

LocalWebProbe::Request LocalWebProbe::Head(double now, bool reachable) {
    Script& script = Current();
    ++script.requests;
    const WebRequestResult result =
        script.answer.value_or(reachable ? WebRequestResult::Success : WebRequestResult::ConnectionError);
    return {now + script.answerSeconds, result};
}

} // namespace vexium
