// The local cloud store: one whole document per user id, written only over an older version.

#include "core/SaveTestSupport.h"
#include "engine/platform/Log.h"
#include "online/platform/CloudDocumentStore.h"

#include <gtest/gtest.h>

using namespace vexium;

namespace {

// Checks a file-backed document store through its versions: a write is taken only with a higher
// version than the stored one, and a reopened store returns the same document. The sample's fill
// byte marks which write a document came from, so a refused write that changed the data anyway
// would be noticed. The second test gives the store a path it cannot open and expects each call to
// report failure.
CloudSaveDocument SampleDocument(const std::string& userId, std::byte fill) {
    CloudSaveDocument document;
    document.hasPlayedOnce = true;
    document.UserName = "Player";
    document.UserID = userId;
    document.MainDataProgress = std::vector<std::byte>(40, fill);
    document.HeroDataProgress = std::vector<std::byte>(); // present but empty
    return document;
}

std::optional<CloudDocumentStore::StoredDocument> ReadBack(CloudDocumentStore& store, const std::string& id) {
    // Starts as true so that a successful Read has to clear it; ReadBack therefore also passes for
    // a missing document, but not for a failed read.
    bool failed = true;
    std::optional<CloudDocumentStore::StoredDocument> stored = store.Read(id, failed);
    EXPECT_FALSE(failed);
    return stored;
}

TEST(CloudDocumentStore, AWholeDocumentComesBackAsWrittenAndOnlyANewerVersionReplacesIt) {
    save_test::TempFolder folder;
    const auto file = folder.Path() / "cloud.sqlite";
    // Ids that would change a statement built as text are only data here.
    const std::string ids[] = {"u1", "x'); DROP TABLE users; --"};
    {
        CloudDocumentStore store(file);
        ASSERT_TRUE(store.IsOpen());
        for (const std::string& id : ids) {
            // Version 0 stands for no document, so the first write needs a version above it.
            EXPECT_EQ(store.Version(id), 0);
            EXPECT_FALSE(ReadBack(store, id).has_value());
            EXPECT_EQ(store.Write(id, 2, SampleDocument(id, std::byte{2})),
                      CloudDocumentStore::WriteResult::Written);
            // An older upload arriving late, and a repeat of the same one, leave the newer document.
            EXPECT_EQ(store.Write(id, 1, SampleDocument(id, std::byte{1})),
                      CloudDocumentStore::WriteResult::Stale);
            // Same version but other bytes: the later comparison with fill 2 shows that nothing of
            // this write was kept.
            EXPECT_EQ(store.Write(id, 2, SampleDocument(id, std::byte{9})),
                      CloudDocumentStore::WriteResult::Stale);
        }
    }
    // The first store was closed at the end of its scope, so everything read from here on comes
    // from the file.
    CloudDocumentStore reopened(file);
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const std::optional<CloudDocumentStore::StoredDocument> stored = ReadBack(reopened, id);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->version, 2);
        EXPECT_EQ(stored->document, SampleDocument(id, std::byte{2}));
        EXPECT_FALSE(stored->document.ShopDataProgress.has_value()) << "an absent field stays absent";
    }
    // A newer document replaces every field, also dropping those it no longer has.
    CloudSaveDocument smaller;
    smaller.UserID = "u1";
    EXPECT_EQ(reopened.Write("u1", 3, smaller), CloudDocumentStore::WriteResult::Written);
    EXPECT_EQ(ReadBack(reopened, "u1")->document, smaller);
    EXPECT_TRUE(reopened.Delete("u1"));
    EXPECT_FALSE(ReadBack(reopened, "u1").has_value());
    EXPECT_TRUE(ReadBack(reopened, ids[1]).has_value()) << "one user's delete leaves the others";
}

TEST(CloudDocumentStore, AnUnusableFileGivesAStoreThatFailsEveryCall) {
    save_test::TempFolder folder;
    // A folder already stands at the path, so no database file can be opened there.
    std::filesystem::create_directories(folder.Path() / "taken");
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    CloudDocumentStore store(folder.Path() / "taken");
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be opened"));
    EXPECT_EQ(store.Write("u1", 1, CloudSaveDocument{}), CloudDocumentStore::WriteResult::Failed);
    // Starts as false, the reverse of ReadBack, so that the failing Read has to set it.
    bool failed = false;
    EXPECT_FALSE(store.Read("u1", failed).has_value());
    EXPECT_TRUE(failed) << "a failed read is told from a missing document";
}

} // namespace
