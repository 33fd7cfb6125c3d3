#pragma once

#include "core/collections/GenericDictionary.h"
#include "data/augments/AugmentClass.h"

#include <string>
#include <utility>

namespace vexium {

// The icon (sprite asset id) of each augment class; it must hold every class.
class AugmentsClassSpritesSo {
public:
    AugmentsClassSpritesSo() = default;
    explicit AugmentsClassSpritesSo(GenericDictionary<AugmentClass, std::string> classSpritesDict)
        : classSpritesDict_(std::move(classSpritesDict)) {}

    bool ContainsKey(AugmentClass augmentClass) const { return classSpritesDict_.ContainsKey(augmentClass); }
    // Throws std::out_of_range for a class it does not hold.
    const std::string& Item(AugmentClass augmentClass) const { return classSpritesDict_[augmentClass]; }

private:
    GenericDictionary<AugmentClass, std::string> classSpritesDict_;
};

} // namespace vexium
