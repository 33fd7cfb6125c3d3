#include "engine/app/InputScriptFile.h"

#include "engine/persist/FileIo.h"

#include <string>

namespace engine {

InputScript::ParseResult LoadInputScriptFile(const std::filesystem::path& path) {
    const FileReadResult read = ReadWholeFile(path, kMaxInputScriptBytes);
    switch (read.status) {
    case FileReadResult::Status::Ok:
        return InputScript::Parse(
            std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
    case FileReadResult::Status::Missing:
        return InputScript::ParseResult{{}, "cannot open '" + path.string() + "': there is no such file"};
    case FileReadResult::Status::NotAFile:
    case FileReadResult::Status::TooLarge:
    case FileReadResult::Status::Failed:
        break;
    }
    return InputScript::ParseResult{{}, read.error};
}

} // namespace engine
