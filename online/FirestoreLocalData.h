#pragma once

#include "core/events/MulticastEvent.h"
#include "core/services/GameInstance.h"

#include <string_view>

namespace vexium {

// The outcome of reading the player's cloud document after sign-in. The cloud document is not part
// of this build: nothing sets these, and nothing is ever written.
class FirestoreLocalData {
public:
    FirestoreLocalData() = delete;

    // Reading the cloud document in the current game instance.
    struct Outcome {
        // Raised when reading the cloud document fails.
        MulticastEvent<> failureEvent;
        // Set once the cloud document has been read and applied.
        bool Done = false;
    };
    static Outcome& Current() { return GameInstance::Current().Part<Outcome>(); }

    // Writes the signed-in user's whole cloud document, logging the reason first. No cloud user can
    // be signed in in this build, so nothing is written.
    static void SaveDataInFirebase(std::string_view from);
    // Deletes the signed-in user's cloud document. No cloud user can be signed in in this build, so
    // there is none to delete.
    static void DeleteUserDataFromFirestore();
};

} // namespace vexium
