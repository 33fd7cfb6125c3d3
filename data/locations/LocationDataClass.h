#pragma once

namespace vexium {

// The saved progress of one location.
struct LocationDataClass {
    int BestScore = 0;
    bool Open = false;
    // Written false by the default list; nothing reads it.
    bool HasKey = false;

    bool operator==(const LocationDataClass&) const = default;

    template <class Archive> void Serialize(Archive& ar) { ar(BestScore, Open, HasKey); }
};

} // namespace vexium
