#pragma once

#include "powers/fatalities/FatalityType.h"

#include <string>
#include <utility>

namespace vexium {

// The config of one fatality: which one it is and its text for the player. Its recipe (the
// synergies it is built from) joins with the synergies.
class FatalityCardsConfigSo {
public:
    FatalityCardsConfigSo() = default;
    FatalityCardsConfigSo(FatalityType fatalityType, std::string description)
        : fatalityType_(fatalityType), description_(std::move(description)) {}

    FatalityType AttachedFatalityType() const { return fatalityType_; }
    const std::string& Description() const { return description_; }

private:
    FatalityType fatalityType_ = FatalityType::Destruction;
    std::string description_;
};

} // namespace vexium
