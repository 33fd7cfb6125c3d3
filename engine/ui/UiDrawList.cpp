#include "engine/ui/UiDrawList.h"

#include "engine/ui/UiEventSystem.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

class LayerCollector {
public:
    LayerCollector(std::vector<UiDrawLayer>& layers, std::size_t& used) : layers_(layers), used_(used) {}

    void VisitLayer(Canvas& canvas) {
        const std::size_t index = used_++;
        if (index == layers_.size()) {
            layers_.emplace_back();
        }
        layers_[index].canvas = &canvas;
        layers_[index].graphics.clear();
        Visit(canvas.GetGameObject(), index, true);
    }

private:
    void Visit(GameObject& object, std::size_t layer, bool layerRoot) {
        if (!object.ActiveInHierarchy()) {
            return;
        }
        if (Canvas* canvas = object.GetComponent<Canvas>()) {
            if (!canvas->Enabled()) {
                return; // a disabled canvas hides its whole subtree
            }
            if (!layerRoot && canvas->OverrideSorting()) {
                VisitLayer(*canvas);
                return;
            }
        }
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic != nullptr && graphic->IsActiveAndEnabled()) {
                layers_[layer].graphics.push_back(graphic);
            }
        }
        const std::vector<Transform*>& children = object.GetTransform().Children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            Visit(children[i]->GetGameObject(), layer, false);
        }
    }

    std::vector<UiDrawLayer>& layers_;
    std::size_t& used_;
};

} // namespace

void CollectUiLayers(Canvas& root, std::vector<UiDrawLayer>& layers, std::size_t& used) {
    LayerCollector(layers, used).VisitLayer(root);
}

void RefreshUiLayout(World& world) {
    world.System<UiEventSystem>().RefreshLayout();
}

const std::vector<UiDrawItem>& CollectUiDrawList(World& world) {
    return world.System<UiEventSystem>().DrawList();
}

} // namespace engine
