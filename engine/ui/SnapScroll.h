#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace engine {

// A paged carousel: the active children of the content are its panels, and it rests with one
// panel centred in the viewport. Moves run on unscaled time, so a paused game still pages; a
// transition time of 0 makes every move instant. A swipe that ends near the panel it started on
// still pages once in its direction when it was long enough; otherwise it settles on the panel
// nearest the centre.
class SnapScroll : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static constexpr float kDefaultTransitionTime = 0.25f;
    static constexpr float kDefaultSwipeThreshold = 50.0f;

    // Runs with the panel index each time a move comes to rest (also when it was already there).
    UiEvent<int> panelSelected;
    // Runs when a drag of the carousel begins.
    UiEvent<> swipeStart;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The viewport set, else the carousel's own rectangle.
    RectTransform& Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    RectAxis MovementAxis() const { return axis_; }
    void SetMovementAxis(RectAxis axis) { axis_ = axis; }

    // The panel shown when the carousel starts. Set once it has started, it places the carousel
    // there at once, without an event.
    int StartingPanel() const { return startingPanel_; }
    void SetStartingPanel(int index);
    // Seconds of unscaled time a move takes.
    float TransitionTime() const { return transitionTime_; }
    void SetTransitionTime(float seconds) { transitionTime_ = seconds < 0.0f ? 0.0f : seconds; }
    // How far (in the content's parent's units) a swipe must go to page.
    float SwipeThreshold() const { return swipeThreshold_; }
    void SetSwipeThreshold(float distance) { swipeThreshold_ = distance; }

    int PanelCount() const;
    RectTransform* Panel(int index) const;
    // The panel nearest the viewport's centre now (it changes while a move runs); -1 without panels.
    int CurrentPanel() const;
    // The panel the carousel rests on or is moving to.
    int TargetPanel() const { return targetPanel_; }
    bool IsMoving() const { return moving_; }
    bool IsDragging() const { return dragging_; }

    // Moves to the panel (clamped to the panels there are). Instant when asked, when the transition
    // time is 0 or when the carousel is not active; the event runs once the move is done.
    void GoToPanel(int index, bool instant = false);
    void NextPanel();
    void PreviousPanel();

    // Lines the panels up along the movement axis, centred on the content's middle line, each next
    // to the previous with `spacing` between them (left to right, or top to bottom).
    void LayoutPanels(float spacing);

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // The content's anchored position, along the axis, at which each panel is centred.
    std::vector<float> RestPositions() const;
    float ContentAxisPosition() const;
    void SetContentAxisPosition(float value);
    void Place(int index);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    RectAxis axis_ = RectAxis::Horizontal;
    int startingPanel_ = 0;
    int targetPanel_ = 0;
    float transitionTime_ = kDefaultTransitionTime;
    float swipeThreshold_ = kDefaultSwipeThreshold;
    bool started_ = false;
    bool placedBeforeStart_ = false;
    bool moving_ = false;
    float moveFrom_ = 0.0f;
    float moveTo_ = 0.0f;
    float moveElapsed_ = 0.0f;
    bool dragging_ = false;
    int dragStartPanel_ = 0;
    float dragPointerStart_ = 0.0f;
    float dragContentStart_ = 0.0f;
};

} // namespace engine
