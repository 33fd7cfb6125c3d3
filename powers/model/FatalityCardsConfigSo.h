#pragma once

#include "powers/model/FatalityType.h"
#include "powers/model/SynergyType.h"

#include <string>
#include <utility>
#include <vector>

namespace vexium {

// The config of one fatality: which one it is, its recipe (the synergies, one per augment, whose
// augments must all reach run level 3; the level-up panels read the first four) and its text for
// the player.
class FatalityCardsConfigSo {
public:
    FatalityCardsConfigSo() = default;
    FatalityCardsConfigSo(FatalityType fatalityType, std::string description)
        : fatalityType_(fatalityType), description_(std::move(description)) {}
    FatalityCardsConfigSo(FatalityType fatalityType, std::vector<SynergyType> attachedSynergies,
                          std::string description)
        : fatalityType_(fatalityType), attachedSynergies_(std::move(attachedSynergies)),
          description_(std::move(description)) {}

    FatalityType AttachedFatalityType() const { return fatalityType_; }
    const std::vector<SynergyType>& AttachedSynergies() const { return attachedSynergies_; }
    const std::string& Description() const { return description_; }

private:
    FatalityType fatalityType_ = FatalityType::Destruction;
    std::vector<SynergyType> attachedSynergies_;
    std::string description_;
};

} // namespace vexium
