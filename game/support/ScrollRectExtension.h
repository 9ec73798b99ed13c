#pragma once
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

// Scroll positions that bring a point of the content (or an item of it) to the viewport's centre.
struct ScrollRectExtension {
    // focusPoint in the content's local space measured from its lower-left corner. Per axis, only when
    // the view scrolls on it and the content is larger than its parent; otherwise the axis keeps its value.
    static engine::Vec2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                       engine::Vec2 focusPoint);
    static engine::Vec2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                       const engine::RectTransform& item);
    static void FocusAtPoint(engine::ScrollRect& scrollView, engine::Vec2 focusPoint);
    static void FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item);
};

}  // namespace game
