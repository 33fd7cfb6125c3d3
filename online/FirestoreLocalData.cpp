#include "online/FirestoreLocalData.h"

#include "engine/platform/Log.h"

#include <string>

namespace vexium {

void FirestoreLocalData::SaveDataInFirebase(std::string_view from) {
    engine::Log::Info("FLD: Save Data From: " + std::string(from));
}

void FirestoreLocalData::DeleteUserDataFromFirestore() {
    engine::Log::Info("FLD: No cloud user is signed in: no cloud document to delete");
}

} // namespace vexium
