/*
 * Reads a JSON table of tones for lookup by clip id, and renders a tone into the bytes of a WAV
 * file. FromJson reads the default tone first and hands it to ReadTone as the base of the named
 * ones, so an entry needs to state only what differs. A field with a bad value adds a line to the
 * caller's problem list and keeps the inherited value, so loading goes on. SynthesiseWav does not
 * touch the table: it takes one tone, such as Find returns, renders its notes to samples, then
 * writes header and samples.
 */
#include "engine/desktop/ToneTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string_view>
#include <utility>

namespace engine::desktop {

namespace {

// In seconds. Together with kMostNotes it holds a tone read from JSON to 64 * 5 = 320 seconds. The
// messages in ReadTone spell both limits out as text, so they have to change along with these
// constants.
constexpr float kLongestNote = 5.0f;
constexpr std::size_t kMostNotes = 64;

// Starts from a copy of `base` and overwrites a field only once its value has passed the check.
Tone ReadTone(const std::string& name, const nlohmann::json& entry, const Tone& base,
              std::vector<std::string>& problems) {
    Tone tone = base;
    const auto problem = [&](const std::string& what) { problems.push_back("tone '" + name + "': " + what); };
    if (const auto it = entry.find("notes"); it != entry.end()) {
        std::vector<float> notes;
        if (it->is_array()) {
            for (const auto& n : *it) {
                // Entries that are not numbers in range are dropped without a report: [440, "x",
                // 0] gives 440 and a rest. The list as a whole is refused when nothing is left or
                // too much is.
                if (n.is_number() && n.get<double>() >= 0.0 && n.get<double>() <= 20000.0) {
                    notes.push_back(n.get<float>());
                }
            }
        }
        if (notes.empty() || notes.size() > kMostNotes) {
            problem("notes must be 1 to 64 frequencies from 0 to 20000 Hz");
        } else {
            tone.notes = std::move(notes);
        }
    }
    if (const auto it = entry.find("noteSeconds"); it != entry.end()) {
        if (it->is_number() && it->get<double>() > 0.0 && it->get<double>() <= kLongestNote) {
            tone.noteSeconds = it->get<float>();
        } else {
            problem("noteSeconds must be above 0 and at most 5");
        }
    }
    if (const auto it = entry.find("volume"); it != entry.end()) {
        if (it->is_number() && it->get<double>() >= 0.0 && it->get<double>() <= 1.0) {
            tone.volume = it->get<float>();
        } else {
            problem("volume must be from 0 to 1");
        }
    }
    if (const auto it = entry.find("wave"); it != entry.end()) {
        static constexpr std::array<std::pair<std::string_view, Waveform>, 5> kWaves = {{
            {"sine", Waveform::Sine},
            {"square", Waveform::Square},
            {"triangle", Waveform::Triangle},
            {"saw", Waveform::Saw},
            {"noise", Waveform::Noise},
        }};
        // get<std::string> throws on a value of another type, so such a value is swapped for a
        // text that matches no wave and ends in the report below.
        const std::string text = it->is_string() ? it->get<std::string>() : std::string();
        const auto found =
            std::find_if(kWaves.begin(), kWaves.end(), [&](const auto& w) { return w.first == text; });
        if (found != kWaves.end()) {
            tone.wave = found->second;
        } else {
            problem("wave '" + text + "' is not one of sine, square, triangle, saw, noise");
        }
    }
    return tone;
}

void PutTag(std::vector<unsigned char>& out, std::string_view tag) {
    for (const char c : tag) {
        out.push_back(static_cast<unsigned char>(c));
    }
}

// Lowest byte first, whatever the machine's own byte order: 0x1234 in 2 bytes is written as 34 12.
void PutLittleEndian(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xffu));
    }
}

} // namespace

ToneTable ToneTable::FromJson(const nlohmann::json& json, std::vector<std::string>& problems) {
    ToneTable table;
    if (!json.is_object()) {
        problems.emplace_back("the tones table is not a JSON object");
        return table;
    }
    // Must come before the named tones, which copy default_ as their base. Without a "default"
    // object the values built into Tone serve instead.
    if (const auto it = json.find("default"); it != json.end() && it->is_object()) {
        table.default_ = ReadTone("default", *it, Tone{}, problems);
    }
    if (const auto it = json.find("tones"); it != json.end() && it->is_object()) {
        for (const auto& [name, entry] : it->items()) {
            // Names that begin with an underscore are skipped without a report.
            if (name.empty() || name.front() == '_') {
                continue;
            }
            if (!entry.is_object()) {
                problems.push_back("tone '" + name + "' is not an object");
                continue;
            }
            table.tones_[name] = ReadTone(name, entry, table.default_, problems);
        }
    }
    return table;
}

// The reference points into the table, so it is good only while the table lives and is not
// reassigned.
const Tone& ToneTable::Find(std::string_view clip) const {
    const auto it = tones_.find(clip);
    return it != tones_.end() ? it->second : default_;
}

std::vector<unsigned char> SynthesiseWav(const Tone& tone, int sampleRate) {
    // Samples per note, at least one: 0.08 s at 44100 Hz gives 3528. The sample rate must be
    // positive.
    const auto perNote =
        static_cast<std::size_t>(std::max(1.0f, tone.noteSeconds * static_cast<float>(sampleRate)));
    // For those 3528 samples the ramp is min(882, 220) = 220, about 5 ms. The cap at a quarter of
    // the note keeps attack and release from meeting.
    const std::size_t count = perNote * tone.notes.size();
    // A short attack and release around every note, so notes start and stop without a click.
    const std::size_t ramp = std::min<std::size_t>(perNote / 4, static_cast<std::size_t>(sampleRate / 200));
    std::vector<std::int16_t> samples(count);
    std::uint32_t noise = 0x12345678u;
    for (std::size_t n = 0; n < tone.notes.size(); ++n) {
        const float frequency = tone.notes[n];
        for (std::size_t i = 0; i < perNote; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
            // The position within the wave's cycle, 0 up to 1. It restarts with each note because
            // i does.
            const float phase = std::fmod(t * frequency, 1.0f);
            float value = 0.0f;
            switch (tone.wave) {
            case Waveform::Sine:
                value = std::sin(2.0f * std::numbers::pi_v<float> * phase);
                break;
            case Waveform::Square:
                value = phase < 0.5f ? 1.0f : -1.0f;
                break;
            case Waveform::Triangle:
                value = 4.0f * std::abs(phase - 0.5f) - 1.0f;
                break;
            case Waveform::Saw:
                value = 2.0f * phase - 1.0f;
                break;
            case Waveform::Noise:
                noise = noise * 1664525u + 1013904223u;
                // The top 24 bits of the generator's state, scaled to -1 up to just below 1. The
                // seed is fixed, so a tone gives the same noise each time.
                value = static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
                break;
            }
            // A rest has phase 0 throughout, where a square wave would stand at a constant 1, so
            // it is silenced here.
            if (frequency <= 0.0f) {
                value = 0.0f;
            }
            float envelope = 1.0f;
            if (ramp > 0 && i < ramp) {
                envelope = static_cast<float>(i) / static_cast<float>(ramp);
            } else if (ramp > 0 && perNote - i <= ramp) {
                envelope = static_cast<float>(perNote - i) / static_cast<float>(ramp);
            }
            // The peak of 32000 stays inside 16 bits as long as the volume is at most 1, which
            // ReadTone checks.
            samples[n * perNote + i] =
                static_cast<std::int16_t>(std::lround(value * envelope * tone.volume * 32000.0f));
        }
    }
    std::vector<unsigned char> wav;
    const auto dataBytes = static_cast<std::uint32_t>(count * 2);
    // The header is 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk, 8 to open the data
    // chunk.
    wav.reserve(44 + dataBytes);
    PutTag(wav, "RIFF");
    // The RIFF size leaves out the tag and the size field themselves: 44 - 8 = 36, plus the data.
    PutLittleEndian(wav, 36 + dataBytes, 4);
    PutTag(wav, "WAVEfmt ");
    PutLittleEndian(wav, 16, 4);
    PutLittleEndian(wav, 1, 2); // PCM
    PutLittleEndian(wav, 1, 2); // mono
    PutLittleEndian(wav, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; mono at 16 bits makes a
    // frame 2 bytes.
    PutLittleEndian(wav, static_cast<std::uint32_t>(sampleRate) * 2, 4);
    PutLittleEndian(wav, 2, 2);
    PutLittleEndian(wav, 16, 2);
    PutTag(wav, "data");
    PutLittleEndian(wav, dataBytes, 4);
    for (const std::int16_t s : samples) {
        PutLittleEndian(wav, static_cast<std::uint16_t>(s), 2);
    }
    return wav;
}

} // namespace engine::desktop
