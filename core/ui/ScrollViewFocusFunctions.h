#pragma once

#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace vexium {

// Scrolling a scroll view so that a point or an item of its content sits in the middle of the
// viewport, as far as the content allows. The routines ease there in 1 / speed seconds of real
// time, slowing towards the end, and run while the game stands still.
class ScrollViewFocusFunctions {
public:
    ScrollViewFocusFunctions() = delete;

    // The normalised position that centres `focusPoint` (in the content's local units, from its
    // lower-left corner). An axis that does not scroll, or whose content fits, keeps its current
    // value; each other one is kept in [0, 1].
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                          engine::Vector2 focusPoint);
    // The same for the centre of an item of the content.
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                          engine::RectTransform& item);

    static engine::Routine FocusAtPointRoutine(engine::ScrollRect& scrollView, engine::Vector2 focusPoint,
                                               float speed);
    static engine::Routine FocusOnItemRoutine(engine::ScrollRect& scrollView, engine::RectTransform& item,
                                              float speed);

private:
    static engine::Routine LerpToScrollPositionRoutine(engine::ScrollRect& scrollView,
                                                       engine::Vector2 targetNormalizedPos, float speed);
};

} // namespace vexium
