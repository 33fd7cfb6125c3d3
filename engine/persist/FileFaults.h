#pragma once

#include <filesystem>

namespace engine {

// The steps of the file operations (FileIo.h) at which a failure can be injected.
enum class FileStep {
    Open,   // opening a file to read it, creating a temporary file or a copy
    Read,   // reading a file's bytes
    Write,  // writing bytes into a temporary file or a copy
    Flush,  // flushing written bytes to the disk
    Rename, // putting a written temporary file in place of the target
};

// What happens at a step.
struct FileFault {
    // The errno the step fails with (ENOSPC, EIO, EACCES, ...); 0 lets it go on.
    int error = 0;
    // The program stops right before the step, as a crash or a kill would stop it: the operation
    // gives up at once and cleans nothing up (a temporary file stays where it is).
    bool stop = false;

    static FileFault None() { return {}; }
    static FileFault Fail(int errorNumber) { return {errorNumber, false}; }
    static FileFault Stop() { return {0, true}; }
};

// A seam for tests: failures the machine will not give on demand (a full disk, an I/O error, a kill
// between writing a file and putting it in place). The file operations ask it before each step;
// normal runs have none.
class FileFaults {
public:
    virtual ~FileFaults() = default;

    virtual FileFault At(FileStep step, const std::filesystem::path& path) = 0;
};

} // namespace engine
