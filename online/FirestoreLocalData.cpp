/*
 * Moves progress both ways between the record owners in memory and the signed-in user's cloud
 * document. After a cloud sign-in, PullStep reads the document if the local experience is low,
 * then applies it or, once StartupDecided has been called, holds it for AdoptHeldPull.
 * SaveDataInFirebase goes the other way, encoding the owners' records and writing them under a
 * rising version number. The two directions meet in appliedUser_: Upload refuses to write until
 * the pull, or the adoption of a held document, has set it to the current user.
 */
#include "online/FirestoreLocalData.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/ExceptionText.h"
#include "core/utilities/LogFingerprint.h"
#include "core/utilities/StartupLog.h"
#include "data/augments/AugmentsDataController.h"
#include "data/auth/AuthSaveLoadService.h"
#include "data/evolve/EvolveDataController.h"
#include "data/experience/PlayerExperienceService.h"
#include "data/hub/DataController.h"
#include "data/locations/LocationsDataService.h"
#include "data/store/StoreDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/persist/BinarySerializer.h"
#include "engine/platform/Log.h"
#include "online/CloudProgressRecords.h"
#include "online/FirebaseAuthFlow.h"
#include "online/platform/CrashReportLog.h"
#include "online/platform/NetworkConnectionHelper.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace vexium {

namespace {

// The highest account experience at which the cloud document is still read: a player past it has
// progress of their own.
constexpr int kMostExperienceForPull = 2;

// Encodes the record that the given getter returns. A missing owner gives an empty field rather
// than a default record, so a later Decode treats that record as absent.
template <class Owner, class Record>
std::optional<std::vector<std::byte>> EncodeOwnerRecord(const Owner* owner, Record (Owner::*read)() const) {
    if (owner == nullptr) {
        return std::nullopt;
    }
    return engine::Serialize((owner->*read)());
}

// The same for owners that expose their record through Progress().
template <class Owner> std::optional<std::vector<std::byte>> EncodeOwnerProgress(const Owner* owner) {
    if (owner == nullptr) {
        return std::nullopt;
    }
    return engine::Serialize(owner->Progress());
}

// The whole document from the records in memory, in the order the fields are written.
CloudSaveDocument BuildCloudDocument(const std::string& userId) {
    // Owners that do not exist at this moment leave their fields empty. Apply also calls this
    // function before and after handing out records, so a record added here but not to the
    // comparison there would go unnoticed as a change.
    CloudSaveDocument document;
    if (const AuthSaveLoadService* const auth = ServicesContainer::GetService<AuthSaveLoadService>()) {
        document.hasPlayedOnce = auth->GetIsFirstTimePlay();
        document.UserName = auth->GetUserName();
    }
    document.UserID = userId;
    document.AugmentsDataProgress = EncodeOwnerProgress(AugmentsDataController::I());
    document.WeaponDataProgress = EncodeOwnerProgress(WeaponDataController::I());
    document.MainDataProgress = EncodeOwnerProgress(DataController::I());
    document.ExperienceDataProgress =
        EncodeOwnerRecord(ServicesContainer::GetService<PlayerExperienceService>(),
                          &PlayerExperienceService::GetSerializableProgress);
    document.HeroDataProgress = EncodeOwnerProgress(EvolveDataController::I());
    document.LocationDataProgress = EncodeOwnerRecord(ServicesContainer::GetService<LocationsDataService>(),
                                                      &LocationsDataService::GetSerializableProgress);
    document.ShopDataProgress = EncodeOwnerProgress(StoreDataController::I());
    return document;
}

} // namespace

// The constructor and destructor are defined here because the header only declares
// CloudProgressRecords, and the unique_ptr member needs the complete type to delete it.
FirestoreLocalData::FirestoreLocalData() = default;
FirestoreLocalData::~FirestoreLocalData() = default;

void FirestoreLocalData::OnEnable() {
    FirebaseAuthFlow::Current().successEvent.AddListener(this,
                                                         &FirestoreLocalData::FirebaseAuthFlow_OnSuccess);
}

void FirestoreLocalData::OnDisable() {
    FirebaseAuthFlow::Current().successEvent.RemoveListener(this,
                                                            &FirestoreLocalData::FirebaseAuthFlow_OnSuccess);
}

void FirestoreLocalData::OnApplicationPause(bool paused) {
    // Done is also set after a failed pull, so it only tells that the pull has ended. Whether this
    // user may be written is decided by the appliedUser_ test in Upload.
    if (paused && Current().Done) {
        SaveDataInFirebase("AppPause");
    }
}

void FirestoreLocalData::SaveDataInFirebase(std::string_view from) {
    // Callers need not know whether the component exists: without an instance the reason is logged
    // and nothing is written.
    FirestoreLocalData* const self = I();
    if (self == nullptr) {
        engine::Log::Info("FLD: Save Data From: " + std::string(from));
        return;
    }
    self->Upload(from);
}

void FirestoreLocalData::Upload(std::string_view from) {
    engine::World& world = GetWorld();
    StartupLog::Write(world, "FLD: Save Data From: " + std::string(from));
    const std::optional<std::string> userId = FirebaseAuthFlow::FirebaseUserId();
    if (!NetworkConnectionHelper::HasNetworkConnection(world.Net()) || !userId || userId->empty()) {
        return;
    }
    // An unset appliedUser_ differs from any id, so uploads start out closed. They close again
    // when the user changes: if it holds user A and user B signs in, B's saves stop here until B's
    // own pull has finished.
    if (appliedUser_ != userId) {
        // Until this user's own document has been read and applied, the records in memory may be a
        // fresh install's defaults, which must not replace the progress kept in the cloud.
        StartupLog::Write(world, "FLD: Not saved: the cloud document of this user is not read yet");
        return;
    }
    try {
        // Null when the database is not open or the signed-in user is no longer this one.
        CloudDocumentStore* const store = StoreFor(*userId);
        if (store == nullptr) {
            return;
        }
        const CloudSaveDocument document = BuildCloudDocument(*userId);
        switch (store->Write(*userId, NextVersion(*userId), document)) {
        case CloudDocumentStore::WriteResult::Written:
            return;
        case CloudDocumentStore::WriteResult::Stale:
            engine::Log::Warning("FLD: Not saved: a newer document is already stored");
            return;
        case CloudDocumentStore::WriteResult::Failed:
            engine::Log::Warning("FLD: The document could not be written");
            return;
        }
    } catch (...) {
        // Whatever is thrown while encoding or writing is recorded as a non-fatal report instead
        // of reaching the code that asked for the save.
        CrashReportLog::Current().RecordNonFatal(world.Data(), ExceptionText(std::current_exception()));
    }
}

void FirestoreLocalData::DeleteUserDataFromFirestore() {
    FirestoreLocalData* const self = I();
    const std::optional<std::string> userId = FirebaseAuthFlow::FirebaseUserId();
    // Unlike Upload, this does not ask for appliedUser_, so a document can be deleted before it
    // has been read. That field and the version counter are left alone, so a later save can create
    // the document again with the count carried on.
    if (self == nullptr || !NetworkConnectionHelper::HasInternetConnection() || !userId) {
        engine::Log::Info("FLD: No cloud user is signed in: no cloud document to delete");
        return;
    }
    if (CloudDocumentStore* const store = self->StoreFor(*userId)) {
        store->Delete(*userId);
    }
}

void FirestoreLocalData::StartupDecided() {
    if (FirestoreLocalData* const self = I()) {
        // GetDataFromFirestoreIfExists tests this flag when its read ends, not when it begins, so
        // a read already under way is held too.
        self->startupDecided_ = true;
    }
}

bool FirestoreLocalData::AdoptHeldPull() {
    FirestoreLocalData* const self = I();
    if (self == nullptr || !self->held_) {
        return false;
    }
    // Moved out before the user is checked, so a held document is used at most once: it is either
    // applied now or dropped.
    const std::unique_ptr<CloudProgressRecords> held = std::move(self->held_);
    const std::string userId = std::move(self->heldUser_);
    if (FirebaseAuthFlow::FirebaseUserId() != userId) {
        return false; // another user signed in meanwhile: their own read applies
    }
    StartupLog::Write(self->GetWorld(), "FLD: Applying the cloud document read after the start-up");
    const bool taken = self->Apply(*held, userId);
    // Opens uploads for this user. It is set after Apply, so a save cannot write the records from
    // before the adoption, and it is set even if no owner changed, because the document has been
    // dealt with.
    self->appliedUser_ = userId;
    return taken;
}

bool FirestoreLocalData::AdoptedProgress() {
    const FirestoreLocalData* const self = I();
    return self != nullptr && self->adopted_;
}

void FirestoreLocalData::FirebaseAuthFlow_OnSuccess() {
    PullStep().Forget();
}

engine::Task<void> FirestoreLocalData::PullStep() {
    // Guards the resumption after the await below, as the component may be destroyed in the
    // meantime.
    const engine::Ref<FirestoreLocalData> self(*this);
    engine::World& world = GetWorld();
    Outcome& outcome = Current();
    // Kept from before the wait, so the end of the step can tell whether the same user is still
    // signed in.
    const std::optional<std::string> userId = FirebaseAuthFlow::FirebaseUserId();
    // Cleared here because the read may be skipped altogether, and a failure left from an earlier
    // sign-in would then keep uploads closed.
    readFailed_ = false;
    std::string failure;
    try {
        StartupLog::Write(world, "FLD: FirebaseAuthFlow OnSuccess");
        const PlayerExperienceService* const experience =
            ServicesContainer::GetService<PlayerExperienceService>();
        if (experience == nullptr) {
            throw std::logic_error("the account experience is not available");
        }
        // The limit is inclusive: with an experience of 2 the document is read, with 3 the read is
        // skipped. Skipping still leads to the appliedUser_ assignment below, so that player's
        // saves go up without a pull.
        if (experience->Experience() <= kMostExperienceForPull) {
            StartupLog::Write(world, "FLD: FirebaseAuthFlow Has More EXP");
            co_await GetDataFromFirestoreIfExists();
            if (!self) {
                co_return;
            }
            StartupLog::Write(world, "FLD: FirebaseAuthFlow Pulled");
        }
        // A document that could not be read may still hold progress: it is not written over.
        if (!held_ && !readFailed_ && userId == FirebaseAuthFlow::FirebaseUserId()) {
            // While a document is held, this assignment is left to AdoptHeldPull. If the user
            // changed during the wait, it is left to the new user's own pull.
            appliedUser_ = userId;
        }
        // Also reached when the read failed, because GetDataFromFirestoreIfExists reports read
        // errors itself and returns normally. Success here means that the step has ended, not that
        // records were taken.
        outcome.SuccessEvent.Invoke();
        outcome.Done = true;
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is passed on instead of being counted as a failure: no event is raised and
        // Done is not set.
        throw;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty() && self) {
        StartupLog::Write(world, "FLD: Exception " + failure);
        outcome.failureEvent.Invoke();
        outcome.Done = true;
    }
}

engine::Task<void> FirestoreLocalData::GetDataFromFirestoreIfExists() {
    const engine::Ref<FirestoreLocalData> self(*this);
    engine::World& world = GetWorld();
    const std::optional<std::string> userId = FirebaseAuthFlow::FirebaseUserId();
    if (!userId) {
        co_return;
    }
    const LocalService& service = LocalAnswer();
    if (service.readSeconds > 0.0) {
        // The wait is tied to this component's destruction token, so it can be cancelled when the
        // component goes away.
        co_await world.Tasks().Delay(service.readSeconds, engine::TimeKind::Real, DestroyCancellationToken());
    }
    if (FirebaseAuthFlow::FirebaseUserId() != userId) {
        co_return; // signed out or another user meanwhile: this document is no longer wanted
    }
    // Assumed failed until proven otherwise: an exception from the store or from decoding then
    // leaves the flag set, and it is cleared only after the error check below. The returns above
    // do not set it, but they happen when the user is missing or has changed.
    readFailed_ = true;
    std::string error;
    std::optional<CloudProgressRecords> records;
    bool found = false;
    if (LocalAnswer().failReads) {
        error = "the cloud service did not answer";
    } else if (CloudDocumentStore* const store = StoreFor(*userId)) {
        bool failed = false;
        // There are three answers: failed, a document, or neither. Neither means that this user
        // has no document yet, which is not an error, so readFailed_ is cleared and PullStep lets
        // the first upload create one.
        const std::optional<CloudDocumentStore::StoredDocument> stored = store->Read(*userId, failed);
        StartupLog::Write(world, "FLD: Found Snapshot " + LogFingerprint(*userId));
        if (failed) {
            error = "the document could not be read";
        } else if (stored) {
            found = true;
            // The id inside the document must match as well as the key it was read under;
            // otherwise one player's progress could be applied to another's records.
            if (stored->document.UserID != userId) {
                error = "the document belongs to another user";
            } else {
                // On a damaged record Decode returns nothing and fills error, so the check below
                // stops before any owner is touched.
                records = CloudProgressRecords::Decode(stored->document, error);
            }
        }
    } else {
        error = "the cloud store is not available";
    }
    if (!error.empty()) {
        StartupLog::Write(world, "FLD: error " + error);
        CrashReportLog::Current().RecordNonFatal(world.Data(), "FLD: " + error);
        co_return;
    }
    readFailed_ = false;
    if (!found || !records) {
        co_return;
    }
    // Tested after the wait and the read, so a slow read that ends after the decision is held even
    // though it began earlier.
    if (startupDecided_) {
        // The start-up has already gone on as a new player: the document waits for the menu.
        held_ = std::make_unique<CloudProgressRecords>(std::move(*records));
        heldUser_ = *userId;
        StartupLog::Write(world, "FLD: The cloud document waits for the next return to the menu");
        co_return;
    }
    // The result is not needed here, since Apply also keeps it in adopted_ for AdoptedProgress.
    Apply(*records, *userId);
}

bool FirestoreLocalData::Apply(const CloudProgressRecords& records, const std::string& userId) {
    const engine::World& world = GetWorld();
    const std::string document = LogFingerprint(userId);
    StartupLog::Write(world, "FLD: Parsed all save data, saving to files " + document);
    // The owners decide what they take; what changed in memory is what was taken.
    const CloudSaveDocument before = BuildCloudDocument(userId);
    if (records.hasPlayedOnce) {
        if (AuthSaveLoadService* const auth = ServicesContainer::GetService<AuthSaveLoadService>()) {
            auth->SubmitFirstTimePlay(*records.hasPlayedOnce);
        }
    }
    // As with the other owners below, both the owner and its record must be present. A record
    // missing from the document leaves the owner's progress untouched.
    if (AugmentsDataController* const augments = AugmentsDataController::I(); augments && records.augments) {
        augments->SetProgress(*records.augments, false);
    }
    if (WeaponDataController* const weapons = WeaponDataController::I(); weapons && records.weapons) {
        weapons->SetProgress(*records.weapons, false);
    }
    if (DataController* const hub = DataController::I(); hub && records.main) {
        hub->SetProgress(*records.main);
    }
    PlayerExperienceService* const experience = ServicesContainer::GetService<PlayerExperienceService>();
    if (experience != nullptr && records.experience) {
        // The answer is only logged. What Apply returns comes from comparing the encoded records,
        // which treats this owner like those whose SetProgress result is not used.
        const bool taken = experience->TrySetExperienceProgress(*records.experience);
        engine::Log::Info(std::string("Set experience external progress result: ") +
                          (taken ? "True" : "False"));
    }
    if (EvolveDataController* const evolve = EvolveDataController::I(); evolve && records.hero) {
        evolve->SetProgress(*records.hero);
    }
    LocationsDataService* const locations = ServicesContainer::GetService<LocationsDataService>();
    if (locations != nullptr && records.locations) {
        const bool taken = locations->TrySetExperienceProgress(*records.locations);
        engine::Log::Info(std::string("Set experience external progress result: ") +
                          (taken ? "True" : "False"));
    }
    if (StoreDataController* const store = StoreDataController::I(); store && records.shop) {
        store->SetProgress(*records.shop);
    }
    const CloudSaveDocument after = BuildCloudDocument(userId);
    StartupLog::Write(world, "FLD: Saved all data locally " + document);
    // Compares the encoded bytes of the seven progress records. If only the shop record changes,
    // ShopDataProgress differs and the result is true; if the owners keep what they had, it is
    // false. hasPlayedOnce is not compared, so a change in that flag alone does not count.
    const bool taken = before.AugmentsDataProgress != after.AugmentsDataProgress ||
                       before.WeaponDataProgress != after.WeaponDataProgress ||
                       before.MainDataProgress != after.MainDataProgress ||
                       before.ExperienceDataProgress != after.ExperienceDataProgress ||
                       before.HeroDataProgress != after.HeroDataProgress ||
                       before.LocationDataProgress != after.LocationDataProgress ||
                       before.ShopDataProgress != after.ShopDataProgress;
    // Once true it stays true, so a later document that changes nothing does not hide an earlier
    // adoption.
    adopted_ = adopted_ || taken;
    return taken;
}

CloudDocumentStore* FirestoreLocalData::Store() {
    // The database is opened on first use and then kept for the life of the component.
    if (!store_) {
        const std::filesystem::path& root = GetWorld().Data().Root();
        std::error_code ignored;
        // The error code overload keeps a failure from throwing; whether the database can be used
        // is decided by IsOpen below.
        std::filesystem::create_directories(root, ignored);
        store_ = std::make_unique<CloudDocumentStore>(root / std::string(kDatabaseFile));
    }
    // A store that did not open stays in store_, so later calls return null without constructing
    // another.
    return store_->IsOpen() ? store_.get() : nullptr;
}

CloudDocumentStore* FirestoreLocalData::StoreFor(const std::string& userId) {
    // Also refuses when nobody is signed in, because an empty optional differs from any id.
    if (FirebaseAuthFlow::FirebaseUserId() != userId) {
        engine::Log::Warning("FLD: Refused: the document of " + LogFingerprint(userId) +
                             " is not the signed-in user's");
        return nullptr;
    }
    return Store();
}

std::int64_t FirestoreLocalData::NextVersion(const std::string& userId) {
    // The stored version is read once per user and then counted in memory; a change of user starts
    // again from that user's stored version.
    if (versionUser_ != userId) {
        versionUser_ = userId;
        CloudDocumentStore* const store = Store();
        // If the store reports version 7, the first call returns 8 and leaves 9 for the next.
        // Without a store the count starts at 1.
        nextVersion_ = (store != nullptr ? store->Version(userId) : 0) + 1;
    }
    // The number is used up when it is handed out, so after a write that fails with 8 the next
    // attempt uses 9.
    return nextVersion_++;
}

} // namespace vexium
