#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexium {

// One save file as the end of a run leaves it: its path in the data folder and its whole content.
struct CreditedFile {
    std::string path;
    std::vector<std::uint8_t> bytes;

    template <class Archive> void Serialize(Archive& ar) { ar(path, bytes); }
};

// The content of the run credit file: every save file that the end of one run changed, as it is to
// be written.
struct RunCreditRecord {
    static constexpr std::string_view kTypeName = "RunCreditRecord";

    std::vector<CreditedFile> files;

    template <class Archive> void Serialize(Archive& ar) { ar(files); }
};

} // namespace vexium
