#pragma once

#include "online/platform/CloudSaveDocument.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace vexium {

// The local stand-in for the cloud document database: one row per user id in an SQLite file, each
// row one whole document with the version it was written at. A write replaces the whole row in one
// statement, so a reader sees the old document or the new one, never a mix; a write whose version
// is not above the stored one is refused, so an older upload never lands over a newer one. Every
// statement is prepared and takes its values as bound parameters.
class CloudDocumentStore {
public:
    enum class WriteResult { Written, Stale, Failed };

    struct StoredDocument {
        std::int64_t version = 0;
        CloudSaveDocument document;
    };

    // Opens (creating when needed) the database at the path; an unusable file gives a store whose
    // every call fails with a logged reason.
    explicit CloudDocumentStore(const std::filesystem::path& file);
    ~CloudDocumentStore();
    CloudDocumentStore(const CloudDocumentStore&) = delete;
    CloudDocumentStore& operator=(const CloudDocumentStore&) = delete;

    bool IsOpen() const { return db_ != nullptr; }

    WriteResult Write(std::string_view userId, std::int64_t version, const CloudSaveDocument& document);
    // The user's document, nothing when there is none. A read error is an error: the caller tells
    // a missing document from a failed read through `failed`.
    std::optional<StoredDocument> Read(std::string_view userId, bool& failed);
    // The stored version of the user's document, 0 when there is none.
    std::int64_t Version(std::string_view userId);
    bool Delete(std::string_view userId);

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

} // namespace vexium
