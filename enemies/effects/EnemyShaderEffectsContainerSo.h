#pragma once

#include "core/collections/GenericDictionary.h"
#include "enemies/EffectType.h"

#include <string>
#include <utility>

namespace vexium {

// The material of each whole-enemy look: the default (None), the fire (Flaming) and the ice
// (Freeze). A material is named by its asset id; the empty name is the sprites' own material.
class EnemyShaderEffectsContainerSo {
public:
    using MaterialsDictionary = GenericDictionary<EffectType, std::string>;

    EnemyShaderEffectsContainerSo() = default;
    explicit EnemyShaderEffectsContainerSo(MaterialsDictionary effectsMaterialsToUseDict)
        : effectsMaterialsToUseDict_(std::move(effectsMaterialsToUseDict)) {}

    bool ContainsMaterial(EffectType key) const { return effectsMaterialsToUseDict_.ContainsKey(key); }
    // The empty name for a type without one.
    std::string GetMaterial(EffectType key) const {
        const std::string* const found = effectsMaterialsToUseDict_.Find(key);
        return found != nullptr ? *found : std::string();
    }

private:
    MaterialsDictionary effectsMaterialsToUseDict_;
};

} // namespace vexium
