// The data folder's file operations under failures the machine does not give on demand: a full disk,
// I/O errors, a kill between writing and renaming, huge files, and things that are not files.

#include "engine/persist/DataFolder.h"
#include "engine/persist/FileIo.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "support/FileFaultPlan.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using test_support::FileFaultPlan;
using test_support::TempFolder;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class FileFaultTest : public ::testing::Test {
protected:
    DataFolder Folder() const { return DataFolder(temp_.Path(), plan_); }
    std::filesystem::path File(std::string_view name) const { return temp_.Path() / name; }
    void WriteFile(std::string_view name, const std::string& text) const {
        std::ofstream(File(name), std::ios::binary) << text;
    }

    TempFolder temp_;
    std::shared_ptr<FileFaultPlan> plan_ = std::make_shared<FileFaultPlan>();
};

TEST_F(FileFaultTest, AFailedStepOfAnAtomicWriteKeepsTheOldFileAndLeavesNoTemporary) {
    struct Case {
        const char* name;
        FileStep step;
        int error;
        const char* says;
    };
    const Case cases[] = {
        {"no room for the temporary file", FileStep::Open, ENOSPC, "No space left on device"},
        {"the disk fills up while writing", FileStep::Write, ENOSPC, "No space left on device"},
        {"an I/O error while flushing", FileStep::Flush, EIO, "Input/output error"},
        {"the rename is refused", FileStep::Rename, EACCES, "Permission denied"},
    };
    for (const Case& c : cases) {
        const DataFolder folder = Folder();
        ASSERT_TRUE(folder.WriteAtomicText("save.dat", "old content")) << c.name;
        plan_->Fail(c.step, "save.dat", c.error, 1);
        const LogCapture log(LogCapture::Echo::Off);

        EXPECT_FALSE(folder.WriteAtomicText("save.dat", "new content, longer than the old")) << c.name;

        EXPECT_TRUE(log.Contains(LogLevel::Error, c.says)) << c.name;
        EXPECT_EQ(ReadFile(File("save.dat")), "old content") << c.name;
        EXPECT_EQ(FileNames(temp_.Path()), std::vector<std::string>{"save.dat"}) << c.name;
        // The failure was for that one write: the next one goes through.
        ASSERT_TRUE(folder.WriteAtomicText("save.dat", "newer")) << c.name;
        EXPECT_EQ(ReadFile(File("save.dat")), "newer") << c.name;
    }
}

TEST_F(FileFaultTest, AKillBeforeTheRenameLeavesTheOldFileAndATemporaryThatTheNextStartDeletes) {
    for (const FileStep step : {FileStep::Write, FileStep::Flush, FileStep::Rename}) {
        const DataFolder folder = Folder();
        ASSERT_TRUE(folder.WriteAtomicText("save.dat", "old content"));
        plan_->Stop(step, "save.dat", 1);
        const LogCapture log(LogCapture::Echo::Off);

        EXPECT_FALSE(folder.WriteAtomicText("save.dat", "new content"));

        EXPECT_EQ(ReadFile(File("save.dat")), "old content");
        const std::vector<std::string> names = FileNames(temp_.Path());
        ASSERT_EQ(names.size(), 2U);
        EXPECT_TRUE(IsTemporaryNameOf(names[1], "save.dat")) << names[1];

        // The next start, before it reads the file.
        EXPECT_EQ(folder.RemoveStaleTemporaries("save.dat"), 1);
        EXPECT_EQ(FileNames(temp_.Path()), std::vector<std::string>{"save.dat"});
        EXPECT_TRUE(log.Contains(LogLevel::Info, names[1]));
    }
}

TEST_F(FileFaultTest, TheSweepDeletesOnlyTemporariesOfTheNameItIsGiven) {
    const DataFolder folder = Folder();
    const std::vector<std::string> kept = {
        "save.dat",
        "save.dat.tmp-abc",         // not six letters
        "save.dat.tmp-ABC_12",      // not letters and digits
        "save.dat.tmp-ABC123.keep", // something more after them
        "other.dat.tmp-ABC123",     // another file's temporary
        "xsave.dat.tmp-ABC123",     // a longer name that ends the same
        "save.dat.damaged-20240305T120000Z",
    };
    for (const std::string& name : kept) {
        WriteFile(name, "x");
    }
    WriteFile("save.dat.tmp-Ab12Cd", "half");
    WriteFile("save.dat.tmp-ZZZZZZ", "half");
    std::filesystem::create_directory(File("save.dat.tmp-QWERTY"));
    const LogCapture log(LogCapture::Echo::Off);

    EXPECT_EQ(folder.RemoveStaleTemporaries("save.dat"), 2);

    std::vector<std::string> expected = kept;
    expected.push_back("save.dat.tmp-QWERTY"); // a folder is nobody's temporary file
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FileNames(temp_.Path()), expected);
}

TEST_F(FileFaultTest, ReadsTellWhatStandsAtThePath) {
    struct Case {
        const char* name;
        std::function<void()> make;
        FileReadResult::Status status;
        const char* says;
    };
    const Case cases[] = {
        {"nothing", [] {}, FileReadResult::Status::Missing, ""},
        {"a folder", [&] { std::filesystem::create_directory(File("x.dat")); },
         FileReadResult::Status::NotAFile, "is a folder"},
        // Opened the usual way, a FIFO without a writer would make the read wait for ever.
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(File("x.dat").c_str(), 0600), 0); },
         FileReadResult::Status::NotAFile, "is a FIFO"},
        {"a device", [&] { std::filesystem::create_symlink("/dev/zero", File("x.dat")); },
         FileReadResult::Status::NotAFile, "is a device"},
        {"an unreadable file",
         [&] {
             WriteFile("x.dat", "content");
             plan_->Fail(FileStep::Open, "x.dat", EACCES, 1);
         },
         FileReadResult::Status::Failed, "Permission denied"},
        {"an I/O error",
         [&] {
             WriteFile("x.dat", "content");
             plan_->Fail(FileStep::Read, "x.dat", EIO, 1);
         },
         FileReadResult::Status::Failed, "Input/output error"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(File("x.dat"));
        c.make();
        const FileReadResult read = Folder().Read("x.dat", 1024);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.name << ": " << read.error;
        EXPECT_TRUE(read.bytes.empty()) << c.name;
    }
}

TEST_F(FileFaultTest, AFileOverTheLimitIsRefusedBeforeAnyOfItIsRead) {
    std::ofstream(File("big.dat")).close();
    std::filesystem::resize_file(File("big.dat"), std::uintmax_t{1} << 30);

    const FileReadResult read = Folder().Read("big.dat", 4096);

    EXPECT_EQ(read.status, FileReadResult::Status::TooLarge);
    EXPECT_NE(read.error.find("1073741824 bytes"), std::string::npos) << read.error;
    EXPECT_EQ(plan_->Asked(FileStep::Read, "big.dat"), 0);
    // At the limit itself the file is read.
    std::filesystem::resize_file(File("big.dat"), 4096);
    EXPECT_EQ(Folder().Read("big.dat", 4096).bytes.size(), 4096U);
}

TEST_F(FileFaultTest, AHugeFileIsKeptAsideOnlyInPart) {
    std::ofstream(File("big.dat")).close();
    std::filesystem::resize_file(File("big.dat"), std::uintmax_t{1} << 30);
    const LogCapture log(LogCapture::Echo::Off);

    const auto copy = Folder().CopyAside("big.dat", "damaged");

    ASSERT_TRUE(copy);
    EXPECT_EQ(std::filesystem::file_size(File(*copy)), DataFolder::kMaxCopyAsideBytes);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "kept only the first"));
    EXPECT_EQ(std::filesystem::file_size(File("big.dat")), std::uintmax_t{1} << 30) << "the original stays";
}

TEST_F(FileFaultTest, OnlyTheNewestCopiesOfADamagedFileAreKept) {
    const DataFolder folder = Folder();
    // Copies of earlier starts, and files that only look like copies.
    for (const char* name : {"save.dat.damaged-20230101T000000Z", "save.dat.damaged-20230101T000000Z-2",
                             "save.dat.damaged-notes", "other.dat.damaged-20230101T000000Z"}) {
        WriteFile(name, "old");
    }
    WriteFile("save.dat", "broken");
    const LogCapture log(LogCapture::Echo::Off);
    std::vector<std::string> made;
    for (int i = 0; i < 4; ++i) {
        const auto copy = folder.CopyAside("save.dat", "damaged");
        ASSERT_TRUE(copy);
        made.push_back(*copy);
    }

    std::vector<std::string> expected(made.end() - DataFolder::kKeptCopies, made.end());
    for (const char* name : {"other.dat.damaged-20230101T000000Z", "save.dat", "save.dat.damaged-notes"}) {
        expected.emplace_back(name);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FileNames(temp_.Path()), expected);
}

TEST_F(FileFaultTest, ACopyThatCannotBeWrittenLeavesNothingBehind) {
    for (const FileStep step : {FileStep::Open, FileStep::Write, FileStep::Flush}) {
        WriteFile("save.dat", std::string(50000, 'd'));
        plan_->Fail(step, "save.dat.damaged-", ENOSPC, 1);
        const LogCapture log(LogCapture::Echo::Off);

        EXPECT_FALSE(Folder().CopyAside("save.dat", "damaged"));

        EXPECT_TRUE(log.Contains(LogLevel::Error, "No space left on device"));
        EXPECT_EQ(FileNames(temp_.Path()), std::vector<std::string>{"save.dat"});
    }
}

} // namespace
} // namespace engine
