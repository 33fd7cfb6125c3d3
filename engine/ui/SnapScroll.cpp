#include "engine/ui/SnapScroll.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UiSpace.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float Along(RectAxis axis, Vector2 v) {
    return axis == RectAxis::Horizontal ? v.x : v.y;
}
Vector2 OnAxis(RectAxis axis, float value) {
    return axis == RectAxis::Horizontal ? Vector2{value, 0.0f} : Vector2{0.0f, value};
}
} // namespace

void SnapScroll::Awake() {
    EnsureRectTransform(GetGameObject());
}

RectTransform& SnapScroll::Viewport() const {
    if (RectTransform* viewport = viewport_.Get()) {
        return *viewport;
    }
    return EnsureRectTransform(GetGameObject());
}

int SnapScroll::PanelCount() const {
    const RectTransform* content = content_.Get();
    if (content == nullptr) {
        return 0;
    }
    int count = 0;
    for (const Transform* child : content->GetTransform().Children()) {
        const GameObject& object = child->GetGameObject();
        if (object.ActiveSelf() && object.GetComponent<RectTransform>() != nullptr) {
            ++count;
        }
    }
    return count;
}

RectTransform* SnapScroll::Panel(int index) const {
    const RectTransform* content = content_.Get();
    if (content == nullptr || index < 0) {
        return nullptr;
    }
    int i = 0;
    for (const Transform* child : content->GetTransform().Children()) {
        const GameObject& object = child->GetGameObject();
        RectTransform* rect = object.GetComponent<RectTransform>();
        if (object.ActiveSelf() && rect != nullptr && i++ == index) {
            return rect;
        }
    }
    return nullptr;
}

float SnapScroll::ContentAxisPosition() const {
    const RectTransform* content = content_.Get();
    return content != nullptr ? Along(axis_, content->AnchoredPosition()) : 0.0f;
}

void SnapScroll::SetContentAxisPosition(float value) {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    Vector2 position = content->AnchoredPosition();
    (axis_ == RectAxis::Horizontal ? position.x : position.y) = value;
    content->SetAnchoredPosition(position);
}

std::vector<float> SnapScroll::RestPositions() const {
    std::vector<float> rests;
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return rests;
    }
    RectTransform& viewport = Viewport();
    const Vector2 centre = viewport.Rect().Center();
    const float current = ContentAxisPosition();
    const int count = PanelCount();
    for (int i = 0; i < count; ++i) {
        const Vector2 panelCentre = BoundsIn(*Panel(i), viewport).Center();
        const Vector2 shift =
            ToAnchoredDelta(viewport, *content, OnAxis(axis_, Along(axis_, centre - panelCentre)));
        rests.push_back(current + Along(axis_, shift));
    }
    return rests;
}

int SnapScroll::CurrentPanel() const {
    const std::vector<float> rests = RestPositions();
    if (rests.empty()) {
        return -1;
    }
    const float current = ContentAxisPosition();
    int best = 0;
    for (int i = 1; i < static_cast<int>(rests.size()); ++i) {
        if (std::abs(rests[static_cast<std::size_t>(i)] - current) <
            std::abs(rests[static_cast<std::size_t>(best)] - current)) {
            best = i;
        }
    }
    return best;
}

void SnapScroll::Place(int index) {
    const std::vector<float> rests = RestPositions();
    if (rests.empty()) {
        return;
    }
    targetPanel_ = std::clamp(index, 0, static_cast<int>(rests.size()) - 1);
    moving_ = false;
    SetContentAxisPosition(rests[static_cast<std::size_t>(targetPanel_)]);
}

void SnapScroll::SetStartingPanel(int index) {
    startingPanel_ = index;
    if (started_) {
        Place(index);
    }
}

void SnapScroll::Start() {
    started_ = true;
    if (!placedBeforeStart_) {
        Place(startingPanel_);
    }
}

void SnapScroll::GoToPanel(int index, bool instant) {
    const std::vector<float> rests = RestPositions();
    if (rests.empty()) {
        return;
    }
    if (!started_) {
        placedBeforeStart_ = true; // the carousel starts where it was sent, not at its starting panel
    }
    dragging_ = false;
    targetPanel_ = std::clamp(index, 0, static_cast<int>(rests.size()) - 1);
    const float destination = rests[static_cast<std::size_t>(targetPanel_)];
    if (instant || transitionTime_ <= 0.0f || !IsActiveAndEnabled()) {
        moving_ = false;
        SetContentAxisPosition(destination);
        panelSelected.Invoke(targetPanel_);
        return;
    }
    moving_ = true;
    moveFrom_ = ContentAxisPosition();
    moveTo_ = destination;
    moveElapsed_ = 0.0f;
}

void SnapScroll::NextPanel() {
    GoToPanel(targetPanel_ + 1);
}

void SnapScroll::PreviousPanel() {
    GoToPanel(targetPanel_ - 1);
}

void SnapScroll::Update() {
    if (!moving_) {
        return;
    }
    moveElapsed_ += GetWorld().Time().UnscaledDeltaTime();
    const float t = std::min(1.0f, moveElapsed_ / transitionTime_);
    const float eased = 1.0f - (1.0f - t) * (1.0f - t); // slows down into the panel
    SetContentAxisPosition(moveFrom_ + (moveTo_ - moveFrom_) * eased);
    if (t >= 1.0f) {
        moving_ = false;
        panelSelected.Invoke(targetPanel_);
    }
}

void SnapScroll::LayoutPanels(float spacing) {
    const int count = PanelCount();
    float cursor = 0.0f;
    for (int i = 0; i < count; ++i) {
        RectTransform& panel = *Panel(i);
        const Vector2 size = panel.Rect().Size();
        panel.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        panel.SetSizeDelta(size);
        panel.SetPivot({0.5f, 0.5f});
        const float length = Along(axis_, size);
        const float middle = cursor + length * 0.5f;
        panel.SetAnchoredPosition(axis_ == RectAxis::Horizontal ? Vector2{middle, 0.0f}
                                                                : Vector2{0.0f, -middle});
        cursor += length + spacing;
    }
}

void SnapScroll::OnBeginDrag(const PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (content == nullptr || PanelCount() == 0) {
        return;
    }
    moving_ = false;
    dragging_ = true;
    dragStartPanel_ = CurrentPanel();
    dragPointerStart_ = Along(axis_, ScreenToAnchorSpace(*content, data.pressPosition));
    dragContentStart_ = ContentAxisPosition();
    swipeStart.Invoke();
}

void SnapScroll::OnDrag(const PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (!dragging_ || content == nullptr) {
        return;
    }
    const std::vector<float> rests = RestPositions();
    if (rests.empty()) {
        return;
    }
    const auto [lo, hi] = std::minmax_element(rests.begin(), rests.end());
    const float moved = Along(axis_, ScreenToAnchorSpace(*content, data.position)) - dragPointerStart_;
    SetContentAxisPosition(std::clamp(dragContentStart_ + moved, *lo, *hi));
}

void SnapScroll::OnEndDrag(const PointerEventData& data) {
    RectTransform* content = content_.Get();
    if (!dragging_ || content == nullptr) {
        return;
    }
    dragging_ = false;
    const std::vector<float> rests = RestPositions();
    if (rests.empty()) {
        return;
    }
    const float moved = Along(axis_, ScreenToAnchorSpace(*content, data.position)) - dragPointerStart_;
    int target = CurrentPanel();
    if (target == dragStartPanel_ && std::abs(moved) >= swipeThreshold_ && rests.size() > 1) {
        // The content's way towards higher panels, as the panels are laid out.
        const float towardsNext = rests[1] - rests[0];
        target += (moved * towardsNext > 0.0f) ? 1 : -1;
    }
    GoToPanel(target);
}

} // namespace engine
