#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The length in seconds of every clip the game plays, by clip id. Headless runs have no sound
// files to measure, so the length decides when a source stops playing; a clip missing from the
// table lasts the default length.
class AudioClipTable {
public:
    static constexpr double kDefaultLength = 1.0;

    explicit AudioClipTable(double defaultLength = kDefaultLength);

    // A length of zero or less, or one that is not a number, is ignored.
    void SetLength(std::string clip, double seconds);
    double Length(std::string_view clip) const;
    bool Contains(std::string_view clip) const;

    double DefaultLength() const { return defaultLength_; }
    void SetDefaultLength(double seconds);

private:
    std::map<std::string, double, std::less<>> lengths_;
    double defaultLength_;
};

} // namespace engine
