#include "game/support/ScrollRectExtension.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace game {

engine::Vec2 ScrollRectExtension::CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                                 engine::Vec2 focusPoint) {
    engine::Vec2 result = scrollView.normalizedPosition();
    engine::RectTransform* content = scrollView.content.Get();
    if (!content) return result;
    engine::Transform* parent = content->transform().parent();
    auto* parentRect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!parentRect) return result;
    engine::Vec2 contentSize = content->rect().Size();
    engine::Vec3 scale = content->transform().localScale();
    engine::Vec2 viewportSize = parentRect->rect().Size();

    auto axis = [](float focus, float contentLength, float axisScale, float viewport, float& out) {
        float length = contentLength * axisScale;
        if (viewport < length)
            out = std::clamp((focus * axisScale - 0.5f * viewport) / (length - viewport), 0.0f, 1.0f);
    };
    if (scrollView.horizontal) axis(focusPoint.x, contentSize.x, scale.x, viewportSize.x, result.x);
    if (scrollView.vertical) axis(focusPoint.y, contentSize.y, scale.y, viewportSize.y, result.y);
    return result;
}

engine::Vec2 ScrollRectExtension::CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                                 const engine::RectTransform& item) {
    engine::RectTransform* content = scrollView.content.Get();
    if (!content) return scrollView.normalizedPosition();
    engine::Vec2 centre = item.rect().Center();
    engine::Vec3 world = item.transform().TransformPoint({centre.x, centre.y, 0});
    engine::Vec3 local = content->transform().InverseTransformPoint(world);
    engine::Vec2 size = content->rect().Size();
    engine::Vec2 pivot = content->pivot();
    return CalculateFocusedScrollPosition(scrollView,
                                          {local.x + size.x * pivot.x, local.y + size.y * pivot.y});
}

void ScrollRectExtension::FocusAtPoint(engine::ScrollRect& scrollView, engine::Vec2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void ScrollRectExtension::FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

}  // namespace game
