#include "engine/persist/FileIo.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string ErrnoText(std::string_view what, const std::filesystem::path& path, int error) {
    std::string text(what);
    text.append(" '").append(path.string()).append("': ").append(std::strerror(error));
    return text;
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
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now and reports the result, which can carry a delayed write error.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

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

// Makes the rename itself durable. Best effort: some file systems refuse to sync a folder.
void SyncFolder(const std::filesystem::path& folder) {
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) {
        ::fsync(fd.Get());
    }
}

} // namespace

FileReadResult ReadWholeFile(const std::filesystem::path& path) {
    FileReadResult result;
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            result.status = FileReadResult::Status::Missing;
        } else {
            result.status = FileReadResult::Status::Failed;
            result.error = ErrnoText("cannot open", path, error);
        }
        return result;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = FileReadResult::Status::Failed;
        result.error = "not a regular file '" + path.string() + "'";
        return result;
    }
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::array<std::byte, 16384> buffer{};
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer.data(), buffer.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.status = FileReadResult::Status::Failed;
            result.error = ErrnoText("cannot read", path, errno);
            result.bytes.clear();
            return result;
        }
        if (count == 0) {
            break;
        }
        result.bytes.insert(result.bytes.end(), buffer.begin(), buffer.begin() + count);
    }
    result.status = FileReadResult::Status::Ok;
    return result;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::byte> bytes,
                     std::string& error) {
    const std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create folder '" + folder.string() + "': " + ec.message();
            return false;
        }
    }
    // mkstemp needs a writable buffer that it fills with a unique name.
    std::string temporaryName = path.string() + ".tmp-XXXXXX";
    FileDescriptor fd(::mkstemp(temporaryName.data()));
    if (!fd.Valid()) {
        error = ErrnoText("cannot create a temporary file for", path, errno);
        return false;
    }
    const std::filesystem::path temporary(temporaryName);
    const auto fail = [&](std::string_view what) {
        error = ErrnoText(what, temporary, errno);
        if (fd.Valid()) {
            fd.Close();
        }
        ::unlink(temporary.c_str());
        return false;
    };
    if (!WriteAll(fd.Get(), bytes)) {
        return fail("cannot write");
    }
    if (::fsync(fd.Get()) != 0) {
        return fail("cannot flush");
    }
    if (fd.Close() != 0) {
        return fail("cannot close");
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        error = ErrnoText("cannot replace", path, renameError);
        return false;
    }
    SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
    return true;
}

} // namespace engine
