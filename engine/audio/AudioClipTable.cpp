#include "engine/audio/AudioClipTable.h"

#include <cmath>

namespace engine {

namespace {
bool IsValidLength(double seconds) {
    return std::isfinite(seconds) && seconds > 0.0;
}
} // namespace

AudioClipTable::AudioClipTable(double defaultLength)
    : defaultLength_(IsValidLength(defaultLength) ? defaultLength : kDefaultLength) {}

void AudioClipTable::SetLength(std::string clip, double seconds) {
    if (IsValidLength(seconds)) {
        lengths_[std::move(clip)] = seconds;
    }
}

double AudioClipTable::Length(std::string_view clip) const {
    const auto it = lengths_.find(clip);
    return it != lengths_.end() ? it->second : defaultLength_;
}

bool AudioClipTable::Contains(std::string_view clip) const {
    return lengths_.find(clip) != lengths_.end();
}

void AudioClipTable::SetDefaultLength(double seconds) {
    if (IsValidLength(seconds)) {
        defaultLength_ = seconds;
    }
}

} // namespace engine
