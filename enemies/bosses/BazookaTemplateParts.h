#pragma once

#include "enemies/EnemyKindParts.h"

namespace vexium {

// Builds the Bazooka's own parts on its enemy template:
//   <kind>        tagged "Bazooka" (other Bazookas' dashes bounce off it); unique attacks, attack
//                 control, the two charges, the dash and its wall touches, the aim, the body's
//                 triggers, the walk
//     ChargeArrow the aiming arrow, hidden; its picture reaches forward from the Bazooka
//     WarningSign shown over the Bazooka while a charge winds up
//     PathToTarget hidden
// The template's controller and damage intake are the Bazooka's own.
class BazookaTemplateParts {
public:
    static constexpr const char* Tag = "Bazooka";
    // World units: the arrow's length and width, the warning sign's height over the picture.
    static constexpr float ArrowLength = 3.0f;
    static constexpr float ArrowWidth = 0.7f;
    static constexpr float WarningGap = 0.3f;

    BazookaTemplateParts() = delete;

    static void Add(const EnemyTemplate& enemyTemplate, const EnemyKindParts::CommonParts& parts);
};

} // namespace vexium
