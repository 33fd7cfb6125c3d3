/*
 * Stores one save document per user in SQLite and guards it with a version number. The constructor
 * opens the file and creates the table, and db_ is set only when both succeed, so each call first
 * tests db_. Every call then prepares its own statement, binds the user id, steps once and
 * finalizes the statement on return. Optional fields map to NULL when absent, which keeps "absent"
 * apart from "empty" in both directions.
 */
#include "online/platform/CloudDocumentStore.h"

#include "engine/platform/Log.h"

#include <sqlite3.h>

#include <array>
#include <utility>

namespace vexium {

namespace {

// How long SQLite keeps retrying on a database locked by another connection before the call fails
// as busy.
constexpr int kBusyTimeoutMs = 2000;

// Only id and version are mandatory; the other columns accept NULL for a field the document lacks.
// An existing table is left as it is, so a column added to this text does not appear in a file
// created earlier.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS users ("
                                     "id TEXT PRIMARY KEY NOT NULL, "
                                     "version INTEGER NOT NULL, "
                                     "hasPlayedOnce INTEGER, "
                                     "UserName TEXT, "
                                     "UserID TEXT, "
                                     "AugmentsDataProgress BLOB, "
                                     "WeaponDataProgress BLOB, "
                                     "MainDataProgress BLOB, "
                                     "ExperienceDataProgress BLOB, "
                                     "HeroDataProgress BLOB, "
                                     "LocationDataProgress BLOB, "
                                     "ShopDataProgress BLOB)";

// The whole row is replaced, and only by a newer version.
constexpr const char* kUpsert =
    "INSERT INTO users (id, version, hasPlayedOnce, UserName, UserID, AugmentsDataProgress, "
    "WeaponDataProgress, MainDataProgress, ExperienceDataProgress, HeroDataProgress, "
    "LocationDataProgress, ShopDataProgress) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12) "
    "ON CONFLICT(id) DO UPDATE SET version = excluded.version, hasPlayedOnce = excluded.hasPlayedOnce, "
    "UserName = excluded.UserName, UserID = excluded.UserID, "
    "AugmentsDataProgress = excluded.AugmentsDataProgress, WeaponDataProgress = excluded.WeaponDataProgress, "
    "MainDataProgress = excluded.MainDataProgress, ExperienceDataProgress = excluded.ExperienceDataProgress, "
    "HeroDataProgress = excluded.HeroDataProgress, LocationDataProgress = excluded.LocationDataProgress, "
    "ShopDataProgress = excluded.ShopDataProgress WHERE excluded.version > users.version";

// Read picks the columns by position, so this order and the indices there must change together.
constexpr const char* kSelect =
    "SELECT version, hasPlayedOnce, UserName, UserID, AugmentsDataProgress, WeaponDataProgress, "
    "MainDataProgress, ExperienceDataProgress, HeroDataProgress, LocationDataProgress, ShopDataProgress "
    "FROM users WHERE id = ?1";

constexpr const char* kSelectVersion = "SELECT version FROM users WHERE id = ?1";
constexpr const char* kDelete = "DELETE FROM users WHERE id = ?1";

// Ties a statement's life to its scope, so every early return releases it. sqlite3_close refuses
// to close a connection that still has unfinalized statements.
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Returns null after logging when the SQL does not compile, for example when an existing table
// lacks a column it names. Callers must test the result before binding.
Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        engine::Log::Error(std::string("Cloud store: a statement could not be prepared: ") +
                           sqlite3_errmsg(db));
        sqlite3_finalize(statement);
        return nullptr;
    }
    return Statement(statement);
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // The length is passed explicitly because a string_view need not end in a terminator.
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text need not outlive the
    // call.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void BindOptionalText(sqlite3_stmt* statement, int index, const std::optional<std::string>& text) {
    if (text) {
        BindText(statement, index, *text);
    } else {
        sqlite3_bind_null(statement, index);
    }
}

void BindOptionalBlob(sqlite3_stmt* statement, int index, const std::optional<std::vector<std::byte>>& blob) {
    if (!blob) {
        sqlite3_bind_null(statement, index);
    } else if (blob->empty()) {
        // An empty vector may have a null data pointer, and binding a null pointer would store
        // NULL. The zero-length blob keeps an empty field distinct from an absent one.
        sqlite3_bind_zeroblob(statement, index, 0);
    } else {
        sqlite3_bind_blob(statement, index, blob->data(), static_cast<int>(blob->size()), SQLITE_TRANSIENT);
    }
}

// The type is tested first, because asking for the text may convert the value and make a later
// type test meaningless. The text is fetched before its byte count, so the count refers to the
// converted form.
std::optional<std::string> ColumnText(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
        return std::nullopt;
    }
    const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text != nullptr ? text : "",
                       static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

std::optional<std::vector<std::byte>> ColumnBlob(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
        return std::nullopt;
    }
    const auto* const data = static_cast<const std::byte*>(sqlite3_column_blob(statement, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    // SQLite returns a null pointer for a zero-length blob. NULL was ruled out above, so this is a
    // present but empty field, the counterpart of the zero-length blob that BindOptionalBlob
    // writes.
    if (data == nullptr) {
        return std::vector<std::byte>();
    }
    return std::vector<std::byte>(data, data + size);
}

} // namespace

void CloudDocumentStore::Closer::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

CloudDocumentStore::CloudDocumentStore(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // SQLITE_OPEN_NOMUTEX drops the per-connection lock, so two threads must not use one store at
    // the same time.
    const int opened =
        sqlite3_open_v2(file.string().c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Takes ownership before the result is checked: SQLite usually hands back a handle even when
    // opening fails, and it must still be closed. The early returns below close it this way and
    // leave db_ null.
    std::unique_ptr<sqlite3, Closer> owned(db);
    if (opened != SQLITE_OK) {
        engine::Log::Error("Cloud store: \"" + file.string() + "\" could not be opened: " +
                           (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
        return;
    }
    // Set before the table is created, since that statement may also meet a lock.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    char* message = nullptr;
    if (sqlite3_exec(db, kCreateTable, nullptr, nullptr, &message) != SQLITE_OK) {
        engine::Log::Error("Cloud store: \"" + file.string() +
                           "\" holds no usable table: " + (message != nullptr ? message : "unknown error"));
        // The message is allocated by SQLite and has to be released by its own function, which
        // accepts null.
        sqlite3_free(message);
        return;
    }
    // Reached only with a usable table, which is what IsOpen then reports.
    db_ = std::move(owned);
}

CloudDocumentStore::~CloudDocumentStore() = default;

CloudDocumentStore::WriteResult CloudDocumentStore::Write(std::string_view userId, std::int64_t version,
                                                          const CloudSaveDocument& document) {
    if (!db_) {
        return WriteResult::Failed;
    }
    const Statement statement = Prepare(db_.get(), kUpsert);
    if (!statement) {
        return WriteResult::Failed;
    }
    sqlite3_stmt* const s = statement.get();
    // Parameter numbers start at 1 and follow the column list of kUpsert. A new field needs its
    // place in the table, in both halves of the upsert, in kSelect, here and in Read.
    BindText(s, 1, userId);
    sqlite3_bind_int64(s, 2, version);
    // Three states are kept: 1 for true, 0 for false, and NULL when the document does not say.
    if (document.hasPlayedOnce) {
        sqlite3_bind_int(s, 3, *document.hasPlayedOnce ? 1 : 0);
    } else {
        sqlite3_bind_null(s, 3);
    }
    BindOptionalText(s, 4, document.UserName);
    BindOptionalText(s, 5, document.UserID);
    BindOptionalBlob(s, 6, document.AugmentsDataProgress);
    BindOptionalBlob(s, 7, document.WeaponDataProgress);
    BindOptionalBlob(s, 8, document.MainDataProgress);
    BindOptionalBlob(s, 9, document.ExperienceDataProgress);
    BindOptionalBlob(s, 10, document.HeroDataProgress);
    BindOptionalBlob(s, 11, document.LocationDataProgress);
    BindOptionalBlob(s, 12, document.ShopDataProgress);
    // The upsert yields no rows, so SQLITE_DONE is its success, including when the version
    // condition turned the update down.
    if (sqlite3_step(s) != SQLITE_DONE) {
        engine::Log::Error(std::string("Cloud store: a document was not written: ") +
                           sqlite3_errmsg(db_.get()));
        return WriteResult::Failed;
    }
    // The change count tells the two successes apart. With version 5 stored, writing 6 changes one
    // row and is Written, while 5 or 4 changes none and is Stale. A user without a row is inserted
    // at whatever version is given. The count belongs to the latest completed write on the
    // connection, so no other write may come in between.
    return sqlite3_changes(db_.get()) > 0 ? WriteResult::Written : WriteResult::Stale;
}

std::optional<CloudDocumentStore::StoredDocument> CloudDocumentStore::Read(std::string_view userId,
                                                                           bool& failed) {
    // Assumes failure up front, so each early return reports it. It is cleared on two paths only:
    // no such row, and a document read in full.
    failed = true;
    if (!db_) {
        return std::nullopt;
    }
    const Statement statement = Prepare(db_.get(), kSelect);
    if (!statement) {
        return std::nullopt;
    }
    sqlite3_stmt* const s = statement.get();
    BindText(s, 1, userId);
    // One step is enough, because id is the primary key and at most one row can match.
    const int step = sqlite3_step(s);
    if (step == SQLITE_DONE) {
        failed = false;
        return std::nullopt;
    }
    if (step != SQLITE_ROW) {
        engine::Log::Warning(std::string("Cloud store: a document could not be read: ") +
                             sqlite3_errmsg(db_.get()));
        return std::nullopt;
    }
    StoredDocument stored;
    // Result columns count from 0, unlike the bound parameters. Text and blobs are copied out here
    // because SQLite's pointers die with the statement.
    stored.version = sqlite3_column_int64(s, 0);
    CloudSaveDocument& document = stored.document;
    if (sqlite3_column_type(s, 1) != SQLITE_NULL) {
        document.hasPlayedOnce = sqlite3_column_int(s, 1) != 0;
    }
    document.UserName = ColumnText(s, 2);
    document.UserID = ColumnText(s, 3);
    document.AugmentsDataProgress = ColumnBlob(s, 4);
    document.WeaponDataProgress = ColumnBlob(s, 5);
    document.MainDataProgress = ColumnBlob(s, 6);
    document.ExperienceDataProgress = ColumnBlob(s, 7);
    document.HeroDataProgress = ColumnBlob(s, 8);
    document.LocationDataProgress = ColumnBlob(s, 9);
    document.ShopDataProgress = ColumnBlob(s, 10);
    failed = false;
    return stored;
}

// Fetches the number without loading the blobs. A store that is not open and a failed query also
// give 0, so 0 alone does not prove that the user has no document; Read can tell the cases apart.
std::int64_t CloudDocumentStore::Version(std::string_view userId) {
    if (!db_) {
        return 0;
    }
    const Statement statement = Prepare(db_.get(), kSelectVersion);
    if (!statement) {
        return 0;
    }
    BindText(statement.get(), 1, userId);
    return sqlite3_step(statement.get()) == SQLITE_ROW ? sqlite3_column_int64(statement.get(), 0) : 0;
}

bool CloudDocumentStore::Delete(std::string_view userId) {
    if (!db_) {
        return false;
    }
    const Statement statement = Prepare(db_.get(), kDelete);
    if (!statement) {
        return false;
    }
    BindText(statement.get(), 1, userId);
    // True means the statement ran, even if no row matched. The version goes with the row, so the
    // next Write for this user is accepted at any version.
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

} // namespace vexium
