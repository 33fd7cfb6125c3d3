#include "engine/ui/UiDrawList.h"

#include "engine/ui/UiEventSystem.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

struct Layer {
    Canvas* canvas = nullptr;
    std::vector<Graphic*> graphics;
};

class LayerCollector {
public:
    std::vector<Layer> layers;

    void VisitLayer(Canvas& canvas) {
        const std::size_t index = layers.size();
        layers.push_back({&canvas, {}});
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
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->IsActiveAndEnabled()) {
                layers[layer].graphics.push_back(graphic);
            }
        }
        const std::vector<Transform*> children = object.GetTransform().Children();
        for (Transform* child : children) {
            Visit(child->GetGameObject(), layer, false);
        }
    }
};

} // namespace

namespace {
std::vector<Canvas*> CanvasesOf(World& world, bool includeInactive) {
    if (UiEventSystem* ui = world.FindSystem<UiEventSystem>()) {
        return ui->Canvases(includeInactive);
    }
    return world.FindObjectsOfType<Canvas>(includeInactive);
}
} // namespace

void RefreshUiLayout(World& world) {
    for (Canvas* canvas : CanvasesOf(world, true)) {
        if (canvas->IsRootCanvas()) {
            canvas->GetRectTransform().RefreshLayout();
        }
    }
}

std::vector<UiDrawItem> CollectUiDrawList(World& world) {
    RefreshUiLayout(world);
    LayerCollector collector;
    for (Canvas* canvas : CanvasesOf(world, false)) {
        if (canvas->IsRootCanvas()) {
            collector.VisitLayer(*canvas);
        }
    }
    std::vector<Layer>& layers = collector.layers;
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        return a.canvas->SortingOrder() < b.canvas->SortingOrder();
    });
    std::vector<UiDrawItem> items;
    for (const Layer& layer : layers) {
        for (Graphic* graphic : layer.graphics) {
            items.push_back({graphic, layer.canvas, layer.canvas->SortingOrder(),
                             CanvasGroup::Resolve(graphic->GetGameObject()).alpha,
                             RectMask2D::ClipFor(graphic->GetGameObject())});
        }
    }
    return items;
}

} // namespace engine
