/*
 * Reads whole regular files, replaces files through a temporary one, and copies the first part of
 * a file, all with POSIX calls on descriptors held by a small owning class. Both readers of
 * content go through one opening helper that sorts out missing paths and non-files before any
 * bytes are read. Ahead of its main system calls each operation asks the optional fault seam, and
 * an injected error is put into errno so that it takes the same branch as a real one. Injected
 * stops take a separate way out that leaves half-made files on disk, while ordinary failures after
 * creation unlink them. Nothing is logged here: the outcome goes back in result structs or an
 * error string.
 */
#include "engine/persist/FileIo.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

// Shared by the writer that builds temporary names and the matcher that recognises them, so the
// two cannot drift apart.
constexpr std::string_view kTemporaryMark = ".tmp-";
// mkstemp fills in this many letters and digits.
constexpr std::size_t kTemporaryLetters = 6;

std::string ErrnoText(std::string_view what, const std::filesystem::path& path, int error) {
    std::string text(what);
    text.append(" '").append(path.string()).append("': ").append(std::strerror(error));
    return text;
}

// Has no case for a regular file, which would get the last text; test S_ISREG before calling.
std::string_view KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "something other than a file";
}

std::string NotAFileText(const std::filesystem::path& path, mode_t mode) {
    return "'" + path.string() + "' is " + std::string(KindOf(mode)) + ", not a file";
}

// Without a seam the answer is the fault that does nothing, so callers need no null check of their
// own.
FileFault Ask(FileFaults* faults, FileStep step, const std::filesystem::path& path) {
    return faults != nullptr ? faults->At(step, path) : FileFault::None();
}

std::string StoppedText(std::string_view step, const std::filesystem::path& path) {
    return "stopped before " + std::string(step) + " '" + path.string() + "'";
}

// Owns a POSIX file descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // The moved-from object is left with -1, so the descriptor is closed exactly once when
    // OpenForReading hands it to its caller.
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now and reports the result, which can carry a delayed write error.
    int Close() {
        const int result = ::close(fd_);
        // Forgotten even when close reports an error: Linux has released the number by then, and a
        // second close could hit a descriptor opened elsewhere in the meantime. It also makes
        // Valid() false, which the failure handlers test before closing.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Sets errno and answers false when the fault says to fail.
bool Passes(const FileFault& fault) {
    if (fault.error != 0) {
        errno = fault.error;
        return false;
    }
    return true;
}

// write may accept fewer bytes than offered, so the rest is offered again: if 4096 of 10000 go
// out, the next call starts at byte 4096 with 5904 left. An empty span succeeds without any call.
bool WriteAll(int fd, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// A write that fails with the fault's error after half the bytes went out, as a disk that fills up
// part-way does.
bool WriteAllUnlessFaulted(int fd, std::span<const std::byte> bytes, const FileFault& fault) {
    if (fault.error == 0) {
        return WriteAll(fd, bytes);
    }
    WriteAll(fd, bytes.first(bytes.size() / 2));
    // Set after the partial write, which may have changed errno itself.
    errno = fault.error;
    return false;
}

// Makes the rename itself durable. Best effort: some file systems refuse to sync a folder.
void SyncFolder(const std::filesystem::path& folder) {
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) {
        ::fsync(fd.Get());
    }
}

// Opens an existing regular file for reading without ever waiting on a FIFO; fills `result` and
// answers an invalid descriptor when it cannot.
FileDescriptor OpenForReading(const std::filesystem::path& path, FileReadResult& result, FileFaults* faults,
                              struct stat& info) {
    // stat follows symbolic links, so a link is judged by what it points to and a dangling one
    // counts as missing.
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        // ENOTDIR means that a part of the path which should be a folder is something else, so
        // nothing can exist below it; that reads as missing, not as a failure.
        result.status = (error == ENOENT || error == ENOTDIR) ? FileReadResult::Status::Missing
                                                              : FileReadResult::Status::Failed;
        if (result.status == FileReadResult::Status::Failed) {
            result.error = ErrnoText("cannot look at", path, error);
        }
        return FileDescriptor(-1);
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = FileReadResult::Status::NotAFile;
        result.error = NotAFileText(path, info.st_mode);
        return FileDescriptor(-1);
    }
    const FileFault fault = Ask(faults, FileStep::Open, path);
    if (fault.stop) {
        result.status = FileReadResult::Status::Failed;
        result.error = StoppedText("opening", path);
        return FileDescriptor(-1);
    }
    // O_NONBLOCK: something swapped in after the look above must not make the open wait.
    FileDescriptor fd(Passes(fault) ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)
                                    : -1);
    if (!fd.Valid()) {
        const int error = errno;
        result.status = error == ENOENT ? FileReadResult::Status::Missing : FileReadResult::Status::Failed;
        result.error = ErrnoText("cannot open", path, error);
        return fd;
    }
    // The name may have come to mean another object between stat and open. This second look is at
    // the opened object itself, and it refreshes `info`, whose size ReadWholeFile goes on to use.
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = FileReadResult::Status::NotAFile;
        result.error = NotAFileText(path, info.st_mode);
        return FileDescriptor(-1);
    }
    // The flag was wanted only for the open; the other status flags are kept as they are.
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
    }
    return fd;
}

std::string TooLargeText(const std::filesystem::path& path, std::uint64_t size, std::size_t maxBytes) {
    return "'" + path.string() + "' holds " + std::to_string(size) + " bytes or more, over the limit of " +
           std::to_string(maxBytes);
}

} // namespace

FileReadResult ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes, FileFaults* faults) {
    FileReadResult result;
    struct stat info {};
    const FileDescriptor fd = OpenForReading(path, result, faults, info);
    if (!fd.Valid()) {
        return result;
    }
    // off_t is signed, so a negative size is raised to 0 before the conversion, which would
    // otherwise turn it into a huge number.
    const auto size = static_cast<std::uint64_t>(std::max<off_t>(info.st_size, 0));
    if (size > maxBytes) {
        result.status = FileReadResult::Status::TooLarge;
        result.error = TooLargeText(path, size, maxBytes);
        return result;
    }
    // The size only saves reallocations. The loop reads until end of file, so a file that shrank,
    // or one that reports size 0 yet has content, still comes out right.
    result.bytes.reserve(static_cast<std::size_t>(size));
    std::array<std::byte, 16384> buffer{};
    for (;;) {
        // One byte past the limit tells a file that grew since the look above.
        const std::size_t room = maxBytes - std::min(maxBytes, result.bytes.size()) + 1;
        const FileFault fault = Ask(faults, FileStep::Read, path);
        // The seam is asked once per pass, including the pass that finds the end: a 20000-byte
        // file normally takes three, for 16384, 3616 and 0 bytes.
        const ssize_t count = Passes(fault) && !fault.stop
                                  ? ::read(fd.Get(), buffer.data(), std::min(buffer.size(), room))
                                  : -1;
        if (count < 0) {
            // A stop makes no system call and sets no errno, so it must be tested before errno is
            // looked at.
            if (!fault.stop && errno == EINTR) {
                continue;
            }
            result.status = FileReadResult::Status::Failed;
            result.error = fault.stop ? StoppedText("reading", path) : ErrnoText("cannot read", path, errno);
            // A result other than Ok never carries part of the content.
            result.bytes.clear();
            return result;
        }
        if (count == 0) {
            break;
        }
        result.bytes.insert(result.bytes.end(), buffer.begin(), buffer.begin() + count);
        if (result.bytes.size() > maxBytes) {
            result.status = FileReadResult::Status::TooLarge;
            result.error = TooLargeText(path, result.bytes.size(), maxBytes);
            result.bytes.clear();
            return result;
        }
    }
    result.status = FileReadResult::Status::Ok;
    return result;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::byte> bytes, std::string& error,
                     FileFaults* faults) {
    const std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    // A bare file name has an empty parent path; there is nothing to create then, and the folder
    // synced at the end is ".".
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create folder '" + folder.string() + "': " + ec.message();
            return false;
        }
    }
    // mkstemp needs a writable buffer that it fills with a unique name.
    std::string temporaryName =
        path.string() + std::string(kTemporaryMark) + std::string(kTemporaryLetters, 'X');
    // At this step the seam sees the name still ending in the X letters; the write and flush steps
    // see the finished name, and the rename step sees the target.
    const FileFault openFault = Ask(faults, FileStep::Open, temporaryName);
    if (openFault.stop) {
        error = StoppedText("creating a temporary file for", path);
        return false;
    }
    FileDescriptor fd(Passes(openFault) ? ::mkstemp(temporaryName.data()) : -1);
    if (!fd.Valid()) {
        error = ErrnoText("cannot create a temporary file for", path, errno);
        return false;
    }
    const std::filesystem::path temporary(temporaryName);
    const auto fail = [&](std::string_view what) {
        // The message is built first because close and unlink can overwrite errno.
        error = ErrnoText(what, temporary, errno);
        if (fd.Valid()) {
            fd.Close();
        }
        ::unlink(temporary.c_str());
        return false;
    };
    // A stop leaves everything as a killed process would: the temporary file stays.
    const auto stop = [&](std::string_view step) {
        error = StoppedText(step, temporary);
        return false;
    };
    const FileFault writeFault = Ask(faults, FileStep::Write, temporary);
    if (writeFault.stop) {
        return stop("writing");
    }
    if (!WriteAllUnlessFaulted(fd.Get(), bytes, writeFault)) {
        return fail("cannot write");
    }
    const FileFault flushFault = Ask(faults, FileStep::Flush, temporary);
    if (flushFault.stop) {
        return stop("flushing");
    }
    // The content must reach the disk before the rename does; otherwise a power loss could leave
    // the target name on an empty or partial file.
    if (!Passes(flushFault) || ::fsync(fd.Get()) != 0) {
        return fail("cannot flush");
    }
    if (fd.Close() != 0) {
        return fail("cannot close");
    }
    const FileFault renameFault = Ask(faults, FileStep::Rename, path);
    if (renameFault.stop) {
        return stop("renaming");
    }
    if (!Passes(renameFault) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved before unlink, which can change errno.
        const int renameError = errno;
        ::unlink(temporary.c_str());
        error = ErrnoText("cannot replace", path, renameError);
        return false;
    }
    SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
    return true;
}

// For the target "save.dat" a match has 8 + 5 + 6 = 19 characters, as "save.dat.tmp-aB3xY9" does.
// The exact length comes first, so the substr calls below stay in range, and an empty target
// matches nothing.
bool IsTemporaryNameOf(std::string_view name, std::string_view target) {
    if (target.empty() || name.size() != target.size() + kTemporaryMark.size() + kTemporaryLetters ||
        !name.starts_with(target) || name.substr(target.size(), kTemporaryMark.size()) != kTemporaryMark) {
        return false;
    }
    const std::string_view letters = name.substr(name.size() - kTemporaryLetters);
    return std::all_of(letters.begin(), letters.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

FileCopyResult CopyFilePrefix(const std::filesystem::path& source, const std::filesystem::path& target,
                              std::size_t maxBytes, FileFaults* faults) {
    FileCopyResult result;
    FileReadResult opening;
    struct stat info {};
    const FileDescriptor in = OpenForReading(source, opening, faults, info);
    if (!in.Valid()) {
        // A missing source comes back without an error text, so one is supplied here.
        result.error = opening.error.empty() ? "'" + source.string() + "' does not exist" : opening.error;
        return result;
    }
    const FileFault openFault = Ask(faults, FileStep::Open, target);
    if (openFault.stop) {
        result.error = StoppedText("creating", target);
        return result;
    }
    // O_EXCL makes an existing target fail the open. That failure returns without unlinking, since
    // the file there is not this call's; the cleanup below is defined only once the target has
    // been created here.
    FileDescriptor out(Passes(openFault)
                           ? ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644)
                           : -1);
    if (!out.Valid()) {
        result.error = ErrnoText("cannot create", target, errno);
        return result;
    }
    const auto fail = [&](std::string_view what, const std::filesystem::path& where) {
        result.error = ErrnoText(what, where, errno);
        if (out.Valid()) {
            out.Close();
        }
        ::unlink(target.c_str());
        result.copiedBytes = 0;
        return result;
    };
    std::array<std::byte, 16384> buffer{};
    for (;;) {
        // Reading one byte past the limit tells whether the copy is cut.
        const std::size_t room = maxBytes - result.copiedBytes + 1;
        const FileFault readFault = Ask(faults, FileStep::Read, source);
        if (readFault.stop) {
            result.error = StoppedText("reading", source);
            return result;
        }
        const ssize_t count =
            Passes(readFault) ? ::read(in.Get(), buffer.data(), std::min(buffer.size(), room)) : -1;
        if (count < 0) {
            if (readFault.error == 0 && errno == EINTR) {
                continue;
            }
            return fail("cannot read", source);
        }
        if (count == 0) {
            break;
        }
        std::size_t keep = static_cast<std::size_t>(count);
        if (result.copiedBytes + keep > maxBytes) {
            keep = maxBytes - result.copiedBytes;
            result.cut = true;
        }
        const FileFault writeFault = Ask(faults, FileStep::Write, target);
        if (writeFault.stop) {
            result.error = StoppedText("writing", target);
            return result;
        }
        if (!WriteAllUnlessFaulted(out.Get(), std::span(buffer).first(keep), writeFault)) {
            return fail("cannot write", target);
        }
        result.copiedBytes += keep;
        if (result.cut) {
            break;
        }
    }
    const FileFault flushFault = Ask(faults, FileStep::Flush, target);
    if (flushFault.stop) {
        // Like the stops above, this leaves the target on disk with what was written so far; only
        // the descriptors are closed, by their destructors.
        result.error = StoppedText("flushing", target);
        return result;
    }
    if (!Passes(flushFault) || ::fsync(out.Get()) != 0) {
        return fail("cannot flush", target);
    }
    // Closed explicitly because the destructor would drop a late write error; success is reported
    // only after this.
    if (out.Close() != 0) {
        return fail("cannot close", target);
    }
    result.ok = true;
    return result;
}

std::string DescribeNonFile(const std::filesystem::path& path) {
    struct stat info {};
    // Every stat failure gives the empty answer, not just a missing path, so empty does not prove
    // that the path can be read.
    if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        return {};
    }
    return std::string(KindOf(info.st_mode));
}

} // namespace engine
