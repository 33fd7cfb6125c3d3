#pragma once

#include "core/collections/GenericDictionary.h"
#include "core/pooling/PoolTemplate.h"
#include "enemies/EffectType.h"

#include <utility>
#include <vector>

namespace vexium {

// The effect-object template of each effect type that has one.
class EnemyEffectsContainerSo {
public:
    using EffectsDictionary = GenericDictionary<EffectType, PoolTemplateRef>;

    EnemyEffectsContainerSo() = default;
    explicit EnemyEffectsContainerSo(EffectsDictionary effectsControlDict)
        : effectsControlDict_(std::move(effectsControlDict)) {}

    bool ContainsKey(EffectType key) const { return effectsControlDict_.ContainsKey(key); }
    // Nothing for a type without a template.
    PoolTemplateRef operator[](EffectType key) const {
        const PoolTemplateRef* const found = effectsControlDict_.Find(key);
        return found != nullptr ? *found : nullptr;
    }
    std::vector<EffectType> KeysCollection() const { return effectsControlDict_.Keys(); }

private:
    EffectsDictionary effectsControlDict_;
};

} // namespace vexium
