#pragma once

#include "core/events/MulticastEvent.h"
#include "core/services/GameInstance.h"
#include "core/services/SingletonComponent.h"
#include "engine/async/Task.h"
#include "online/platform/CloudDocumentStore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vexium {

struct CloudProgressRecords;

// The player's progress mirrored to one cloud document per signed-in user. The whole document is
// written at a few moments (run start, return to the menu, menu page changes, app pause) and read
// once after sign-in, and only by a player with almost no local progress; a record read from the
// cloud is adopted only where the local record is missing. The local save files stay the authority.
//
// Progress is never lost to the cloud copy or from it: nothing is written for a user until that
// user's document has been read and applied, a read applies the whole document or nothing, and a
// document that ends its read after the start-up has gone on is applied at the next return to the
// menu rather than in the middle of a run.
class FirestoreLocalData : public SingletonComponent<FirestoreLocalData> {
public:
    // The database of the local cloud stand-in, in the player's data folder.
    static constexpr std::string_view kDatabaseFile = "cloud-documents.sqlite";

    // Reading the cloud document in the current game instance.
    struct Outcome {
        // Raised when the read after sign-in has finished; nothing listens to it.
        MulticastEvent<> SuccessEvent;
        // Raised when the read after sign-in fails outside the read itself.
        MulticastEvent<> failureEvent;
        // Set once the read after the first sign-in has finished, with or without error.
        bool Done = false;
    };
    static Outcome& Current() { return GameInstance::Current().Part<Outcome>(); }

    // How the local cloud stand-in answers in the current game instance (tests change it).
    struct LocalService {
        // Real seconds before a read answers.
        double readSeconds = 0.0;
        // Every read answers with an error.
        bool failReads = false;
    };
    static LocalService& LocalAnswer() { return GameInstance::Current().Part<LocalService>(); }

    FirestoreLocalData();
    ~FirestoreLocalData() override;

    // Writes the signed-in user's whole cloud document, logging the reason first.
    static void SaveDataInFirebase(std::string_view from);
    // Deletes the signed-in user's cloud document (the debug data reset).
    static void DeleteUserDataFromFirestore();

    // The start-up has decided between a new and a returning player: a document read from now on
    // waits for the next return to the menu.
    static void StartupDecided();
    // At a return to the menu: applies a document whose read ended after the start-up went on.
    // True when an owner took its record from it.
    static bool AdoptHeldPull();
    // Whether an owner took its record from a cloud document this session.
    static bool AdoptedProgress();

    // Reads the signed-in user's document and hands its records to their owners.
    engine::Task<void> GetDataFromFirestoreIfExists();

protected:
    FirestoreLocalData& GetCurrentInstance() override { return *this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    void FirebaseAuthFlow_OnSuccess();
    engine::Task<void> PullStep();
    void Upload(std::string_view from);
    // Hands the records to their owners; true when any owner took its record.
    bool Apply(const CloudProgressRecords& records, const std::string& userId);
    CloudDocumentStore* Store();
    // The store, only for the signed-in user's own document.
    CloudDocumentStore* StoreFor(const std::string& userId);
    std::int64_t NextVersion(const std::string& userId);

    std::unique_ptr<CloudDocumentStore> store_;
    // The user whose document has been read and applied this session: the only one uploads go to.
    std::optional<std::string> appliedUser_;
    std::unique_ptr<CloudProgressRecords> held_;
    std::string heldUser_;
    bool startupDecided_ = false;
    bool adopted_ = false;
    bool readFailed_ = false;
    std::string versionUser_;
    std::int64_t nextVersion_ = 1;
};

} // namespace vexium
