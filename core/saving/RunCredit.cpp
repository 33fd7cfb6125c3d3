#include "core/saving/RunCredit.h"

#include "core/saving/RunCreditRecord.h"
#include "core/saving/SaveLoadService.h"
#include "core/services/GameInstance.h"
#include "engine/persist/BinarySerializer.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace vexium {

namespace {

// A credit file is the game's own, but it is read from the disk: it may only name save files that lie
// in the data folder itself, never the preferences or a path elsewhere.
bool IsSaveFileName(std::string_view name) {
    const auto endsWith = [name](std::string_view end) {
        return name.size() > end.size() && name.substr(name.size() - end.size()) == end;
    };
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos &&
           name != RunCredit::kFileName && (endsWith(".dat") || endsWith(".bin"));
}

RunCreditRecord RecordOf(const std::vector<std::pair<std::string, std::vector<std::byte>>>& files) {
    RunCreditRecord record;
    record.files.reserve(files.size());
    for (const auto& [path, bytes] : files) {
        CreditedFile file;
        file.path = path;
        file.bytes.reserve(bytes.size());
        for (const std::byte b : bytes) {
            file.bytes.push_back(static_cast<std::uint8_t>(b));
        }
        record.files.push_back(std::move(file));
    }
    return record;
}

} // namespace

RunCredit& RunCredit::Current() {
    return GameInstance::Current().Part<RunCredit>();
}

void RunCredit::Open() {
    if (state_ == State::Idle) {
        state_ = State::Open;
        files_.clear();
    }
}

bool RunCredit::Hold(const engine::DataFolder& folder, std::string_view path, std::vector<std::byte> bytes) {
    if (state_ == State::Idle) {
        return false;
    }
    const auto held = std::find_if(files_.begin(), files_.end(),
                                   [path](const HeldFile& file) { return file.first == path; });
    if (held != files_.end()) {
        held->second = std::move(bytes);
    } else {
        files_.emplace_back(std::string(path), std::move(bytes));
    }
    if (state_ == State::Pending) {
        Close(folder);
    }
    return true;
}

const std::vector<std::byte>* RunCredit::Held(std::string_view path) const {
    const auto held = std::find_if(files_.begin(), files_.end(),
                                   [path](const HeldFile& file) { return file.first == path; });
    return held != files_.end() ? &held->second : nullptr;
}

void RunCredit::Forget(std::string_view path) {
    std::erase_if(files_, [path](const HeldFile& file) { return file.first == path; });
}

bool RunCredit::Close(const engine::DataFolder& folder) {
    if (state_ == State::Idle) {
        return true;
    }
    if (files_.empty()) {
        state_ = State::Idle;
        folder.Remove(kFileName);
        return true;
    }
    std::vector<std::byte> credit;
    try {
        credit = engine::Serialize(RecordOf(files_));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Run credit: cannot encode the credit: ") + error.what());
    }
    if (credit.empty() || credit.size() > engine::record_format::kMaxRecordFileBytes) {
        // Far beyond anything a run's end writes; the records are written one by one instead.
        engine::Log::Error("Run credit: the credit is too large to keep; its " +
                           std::to_string(files_.size()) + " records are written without it");
        const bool written = WriteHeldFiles(folder);
        state_ = written ? State::Idle : State::Pending;
        if (written) {
            files_.clear();
        }
        return written;
    }
    // Nothing of the run is on the disk until this write has put the whole credit in place.
    if (!folder.WriteAtomic(kFileName, credit) || !WriteHeldFiles(folder)) {
        if (state_ != State::Pending) {
            engine::Log::Error("Run credit: the end of the run could not be saved; its " +
                               std::to_string(files_.size()) +
                               " records are held and saved again with the next change");
        }
        state_ = State::Pending;
        return false;
    }
    // Left behind, the credit would be played again over later changes at the next start.
    if (!folder.Remove(kFileName) && folder.Exists(kFileName)) {
        state_ = State::Pending;
        return false;
    }
    state_ = State::Idle;
    files_.clear();
    return true;
}

void RunCredit::FinishInterrupted(const engine::DataFolder& folder) {
    folder.RemoveStaleTemporaries(kFileName);
    engine::LoadResult<RunCreditRecord> loaded = engine::LoadRecordFile<RunCreditRecord>(folder, kFileName);
    if (!loaded) {
        switch (loaded.Error()) {
        case engine::LoadError::Missing:
            return;
        case engine::LoadError::Unreadable:
            engine::Log::Error("Run credit: \"" + std::string(kFileName) + "\" cannot be read for now (" +
                               std::string(loaded.Message()) +
                               "); the end of a run it may hold is not credited this session");
            return;
        case engine::LoadError::Truncated:
        case engine::LoadError::Corrupt:
        case engine::LoadError::WrongType:
            break;
        }
        engine::Log::Error("Run credit: \"" + std::string(kFileName) + "\" is damaged (" +
                           std::string(loaded.Message()) + "); the run it held is not credited");
        if (SaveLoadService::KeepUnreadableFile(folder, kFileName, loaded.Message())) {
            folder.Remove(kFileName);
        }
        return;
    }
    files_.clear();
    for (CreditedFile& file : std::move(loaded).Value().files) {
        if (!IsSaveFileName(file.path)) {
            engine::Log::Error("Run credit: skipped \"" + file.path + "\", which is no save file");
            continue;
        }
        std::vector<std::byte> bytes;
        bytes.reserve(file.bytes.size());
        for (const std::uint8_t b : file.bytes) {
            bytes.push_back(static_cast<std::byte>(b));
        }
        files_.emplace_back(std::move(file.path), std::move(bytes));
    }
    engine::Log::Warning("Run credit: the end of the last run was cut off before it was saved; its " +
                         std::to_string(files_.size()) + " records are saved now");
    state_ = State::Open;
    Close(folder);
}

bool RunCredit::WriteHeldFiles(const engine::DataFolder& folder) const {
    bool written = true;
    for (const auto& [path, bytes] : files_) {
        written = folder.WriteAtomic(path, bytes) && written;
    }
    return written;
}

} // namespace vexium
