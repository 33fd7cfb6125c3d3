#pragma once

#include "core/channels/HandlerEventChannel.h"

namespace vexium {

// The channel of tutorial trigger codes: menus and popups raise a code when the player does what a
// tutorial step teaches (21 on opening the store, 32 on opening weaponry, ...), and the shown step
// listens. One asset is shared by every raiser and listener of the menu scene.
class TutorialTriggerEvent : public HandlerEventChannel<int> {
public:
    void RaisedEvent(int e) { Raise(e); }
};

} // namespace vexium
