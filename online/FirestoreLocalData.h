#pragma once

#include "core/events/MulticastEvent.h"

namespace vexium {

// The outcome of reading the player's cloud document after sign-in. The cloud document is not part
// of this build: nothing sets these.
class FirestoreLocalData {
public:
    FirestoreLocalData() = delete;

    // Raised when reading the cloud document fails.
    static inline MulticastEvent<> failureEvent;
    // Set once the cloud document has been read and applied.
    static inline bool Done = false;

    static void ResetForTests() {
        failureEvent = {};
        Done = false;
    }
};

} // namespace vexium
