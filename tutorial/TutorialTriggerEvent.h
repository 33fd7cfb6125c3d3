#pragma once

#include "core/channels/HandlerEventChannel.h"

namespace vexium {

// The channel of tutorial trigger codes: menus and popups raise a code when the player does what a
// tutorial step teaches (the codes are TutorialTriggerCodes), and the shown step listens. One asset
// is shared by every raiser and listener of the menu scene; raising it without listeners does
// nothing.
class TutorialTriggerEvent : public HandlerEventChannel<int> {
public:
    void RaisedEvent(int e) { Raise(e); }
};

} // namespace vexium
