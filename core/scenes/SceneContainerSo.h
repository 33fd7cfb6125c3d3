#pragma once

#include "core/collections/GenericDictionary.h"
#include "core/scenes/SceneSo.h"
#include "core/scenes/SceneType.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace vexium {

// Config asset: the game's scenes by kind.
class SceneContainerSo {
public:
    using ScenesDictionary = GenericDictionary<SceneType, std::shared_ptr<const SceneSo>>;

    SceneContainerSo() = default;
    explicit SceneContainerSo(ScenesDictionary scenesDict) : scenesDict_(std::move(scenesDict)) {}

    std::size_t Count() const { return scenesDict_.Count(); }
    bool ContainsKey(SceneType sceneType) const { return scenesDict_.ContainsKey(sceneType); }
    // The entry of a kind; throws std::out_of_range for a kind without one.
    const std::shared_ptr<const SceneSo>& operator[](SceneType sceneType) const {
        return scenesDict_[sceneType];
    }
    // The scenes in the dictionary's order.
    std::vector<std::shared_ptr<const SceneSo>> ScenesCollection() const { return scenesDict_.Values(); }

private:
    ScenesDictionary scenesDict_;
};

} // namespace vexium
