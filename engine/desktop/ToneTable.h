#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::desktop {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// The short sound made in place of a clip: a few notes one after the other.
struct Tone {
    std::vector<float> notes{660.0f}; // hertz; 0 is a rest
    float noteSeconds = 0.08f;
    Waveform wave = Waveform::Square;
    float volume = 0.3f; // 0..1, before the source's volume
};

// The tone of every clip by clip id, from the tones asset, with a default for clips it does not
// name; as with the looks, a later sound pass replaces data, not code.
class ToneTable {
public:
    static constexpr std::string_view kAssetPath = "Audio/Tones";

    static ToneTable FromJson(const nlohmann::json& json, std::vector<std::string>& problems);

    const Tone& Find(std::string_view clip) const;
    const Tone& Default() const { return default_; }

private:
    Tone default_;
    std::map<std::string, Tone, std::less<>> tones_;
};

// The tone as a mono 16-bit WAV file in memory, ready for the mixer to load.
std::vector<unsigned char> SynthesiseWav(const Tone& tone, int sampleRate);

} // namespace engine::desktop
