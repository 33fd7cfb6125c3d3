#pragma once

#include "core/saving/ISaveSerializable.h"

#include <string_view>

namespace vexium {

// The whole content of the tutorial progress file: the step the player has reached, as a stage and
// a sub-stage (step "2.1" is stage 2, sub-stage 1).
struct TutorialPhraseSave : ISaveSerializable {
    static constexpr std::string_view kTypeName = "TutorialPhraseSave";

    int tutorialPhrase = 0;
    int tutorialSubPhrase = 0;

    bool operator==(const TutorialPhraseSave&) const = default;

    template <class Archive> void Serialize(Archive& ar) { ar(tutorialPhrase, tutorialSubPhrase); }
};

} // namespace vexium
