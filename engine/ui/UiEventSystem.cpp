#include "engine/ui/UiEventSystem.h"

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

#include <algorithm>

namespace engine {

namespace {

template <class Handler> bool HasHandler(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

// The object from `start` up through its parents that handles the event.
template <class Handler> GameObject* FindHandlerObject(GameObject* start) {
    for (Transform* t = start != nullptr ? &start->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        if (HasHandler<Handler>(t->GetGameObject())) {
            return &t->GetGameObject();
        }
    }
    return nullptr;
}

// Calls every active and enabled handler on the object; handlers may change the object as they run.
template <class Handler, class Fn> void Execute(const Ref<GameObject>& target, Fn&& call) {
    GameObject* object = target.Get();
    if (object == nullptr) {
        return;
    }
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object->Components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr) {
            handlers.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& ref : handlers) {
        Component* component = ref.Get();
        if (component != nullptr && component->IsActiveAndEnabled()) {
            call(*dynamic_cast<Handler*>(component));
        }
    }
}

} // namespace

std::vector<Canvas*> UiEventSystem::Canvases(bool includeInactive) {
    std::vector<Canvas*> out;
    out.reserve(canvases_.size());
    ForEachLiveCanvas([&out, includeInactive](Canvas& c) {
        if (includeInactive || (c.GetGameObject().ActiveInHierarchy() && c.Enabled())) {
            out.push_back(&c);
        }
    });
    return out;
}

template <class Fn> void UiEventSystem::ForEachLiveCanvas(Fn&& fn) {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    for (std::size_t i = 0; i < canvases_.size(); ++i) {
        if (Canvas* c = canvases_[i].Get()) {
            fn(*c);
        }
    }
}

bool UiEventSystem::LayoutStale() {
    const Screen& screen = world_.GetScreen();
    bool stale = changed_ || screen.width != laidOutWidth_ || screen.height != laidOutHeight_;
    if (!stale) {
        ForEachLiveCanvas([&stale](Canvas& c) {
            stale = stale || (c.IsRootCanvas() && c.ScaleFactor() != c.laidOutScale_);
        });
    }
    return stale;
}

void UiEventSystem::RefreshLayout() {
    changed_ = false;
    drawStale_ = true;
    ++layoutCount_;
    const Screen& screen = world_.GetScreen();
    laidOutWidth_ = screen.width;
    laidOutHeight_ = screen.height;
    ForEachLiveCanvas([](Canvas& c) {
        if (c.IsRootCanvas()) {
            c.laidOutScale_ = c.ScaleFactor();
            c.GetRectTransform().RefreshLayout();
        }
    });
    // Laying out moves elements, which marks nothing: the hierarchy stands as it was.
    changed_ = false;
}

void UiEventSystem::EarlyUpdate(World& /*world*/) {
    if (LayoutStale()) {
        RefreshLayout();
    }
}

void UiEventSystem::RebuildDrawList() {
    std::size_t used = 0;
    ForEachLiveCanvas([this, &used](Canvas& c) {
        if (c.IsRootCanvas() && c.GetGameObject().ActiveInHierarchy() && c.Enabled()) {
            CollectUiLayers(c, layers_, used);
        }
    });
    std::stable_sort(layers_.begin(), layers_.begin() + static_cast<std::ptrdiff_t>(used),
                     [](const UiDrawLayer& a, const UiDrawLayer& b) {
                         return a.canvas->SortingOrder() < b.canvas->SortingOrder();
                     });
    drawList_.clear();
    for (std::size_t i = 0; i < used; ++i) {
        for (Graphic* graphic : layers_[i].graphics) {
            drawList_.push_back({graphic, layers_[i].canvas, layers_[i].canvas->SortingOrder(), 1.0f, {}});
        }
    }
    drawStale_ = false;
}

const std::vector<UiDrawItem>& UiEventSystem::DrawList() {
    if (LayoutStale()) {
        RefreshLayout();
    }
    if (drawStale_) {
        RebuildDrawList();
    }
    // Group alpha and mask clips follow tweens and moves, which tell nothing: read them anew.
    for (UiDrawItem& item : drawList_) {
        const GameObject& object = item.graphic->GetGameObject();
        item.groupAlpha = CanvasGroup::Resolve(object).alpha;
        item.clip = RectMask2D::ClipFor(object);
    }
    return drawList_;
}

std::vector<UiRaycastHit> UiEventSystem::RaycastAll(Vector2 screenPosition) {
    const std::vector<UiDrawItem>& items = DrawList();
    std::vector<UiRaycastHit> hits;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Graphic& graphic = *it->graphic;
        GameObject& object = graphic.GetGameObject();
        if (!graphic.RaycastTarget() || !CanvasGroup::Resolve(object).blocksRaycasts ||
            !graphic.HitsScreenPoint(screenPosition) || !RectMask2D::PassesMasks(object, screenPosition)) {
            continue;
        }
        hits.push_back({Ref<Graphic>(graphic), Ref<GameObject>(object), it->sortingOrder});
    }
    return hits;
}

GameObject* UiEventSystem::TopmostHit(Vector2 screenPosition) {
    const std::vector<UiRaycastHit> hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

bool UiEventSystem::IsPointerOverUi(Vector2 screenPosition) {
    return TopmostHit(screenPosition) != nullptr;
}

void UiEventSystem::PointerDown(Vector2 screenPosition) {
    if (pressed_) {
        PointerUp(pointer_.position); // a lost release: end the old press first
    }
    pointer_ = PointerEventData{};
    pointer_.position = screenPosition;
    pointer_.pressPosition = screenPosition;
    pointer_.eligibleForClick = true;
    pressed_ = true;

    GameObject* hit = TopmostHit(screenPosition);
    pointer_.hitObject = hit;
    if (hit == nullptr) {
        return;
    }
    GameObject* down = FindHandlerObject<IPointerDownHandler>(hit);
    GameObject* click = FindHandlerObject<IPointerClickHandler>(hit);
    GameObject* drag = FindHandlerObject<IDragHandler>(hit);
    pointer_.pointerPress = down != nullptr ? down : click;
    pointer_.pointerClick = click;
    pointer_.pointerDrag = drag;
    if (down != nullptr) {
        Execute<IPointerDownHandler>(Ref<GameObject>(down),
                                     [this](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
    }
    if (pointer_.pointerDrag) {
        Execute<IInitializePotentialDragHandler>(
            pointer_.pointerDrag,
            [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
    }
}

void UiEventSystem::PointerMove(Vector2 screenPosition) {
    pointer_.delta = screenPosition - pointer_.position;
    pointer_.position = screenPosition;
    if (!pressed_ || !pointer_.pointerDrag) {
        return;
    }
    if (!pointer_.dragging &&
        (screenPosition - pointer_.pressPosition).SqrMagnitude() >= dragThreshold_ * dragThreshold_) {
        pointer_.dragging = true;
        Execute<IBeginDragHandler>(pointer_.pointerDrag,
                                   [this](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        if (pointer_.pointerPress != pointer_.pointerDrag) {
            // The drag takes the pointer over: the pressed element is released without a click.
            const Ref<GameObject> press = pointer_.pointerPress;
            pointer_.pointerPress = nullptr;
            pointer_.eligibleForClick = false;
            Execute<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
        }
    }
    if (pointer_.dragging) {
        Execute<IDragHandler>(pointer_.pointerDrag, [this](IDragHandler& h) { h.OnDrag(pointer_); });
    }
}

void UiEventSystem::PointerUp(Vector2 screenPosition) {
    if (!pressed_) {
        return;
    }
    if (screenPosition != pointer_.position) {
        PointerMove(screenPosition);
    }
    pointer_.delta = Vector2::Zero();
    GameObject* hit = TopmostHit(screenPosition);
    pointer_.hitObject = hit;
    Execute<IPointerUpHandler>(pointer_.pointerPress,
                               [this](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    GameObject* click = FindHandlerObject<IPointerClickHandler>(hit);
    if (pointer_.eligibleForClick && click != nullptr && pointer_.pointerClick == click) {
        Execute<IPointerClickHandler>(pointer_.pointerClick,
                                      [this](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
    }
    if (pointer_.dragging) {
        Execute<IEndDragHandler>(pointer_.pointerDrag, [this](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
    }
    pressed_ = false;
    pointer_.pointerPress = nullptr;
    pointer_.pointerClick = nullptr;
    pointer_.pointerDrag = nullptr;
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
}

void UiEventSystem::Tap(Vector2 screenPosition) {
    PointerDown(screenPosition);
    PointerUp(screenPosition);
}

} // namespace engine
