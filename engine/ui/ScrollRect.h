#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

// A scroll view: content (a rectangle larger than the viewport) follows the finger inside the viewport
// (this object's rectangle when no viewport is set), keeps moving after release (inertia), and springs
// back when pulled past its ends (Elastic) or stops at them (Clamped). A drag that starts on a button in
// the content becomes a scroll once it passes the event system's drag threshold, and the button is not
// clicked. normalizedPosition is 0..1 per axis: (0, 0) shows the content's lower-left end.
// Runs on unscaled time, so it keeps working while the game is paused.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    HOG_CLONEABLE(ScrollRect)
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;         // velocity kept after one second
    Event<ScrollRect, Vec2> onValueChanged;  // normalized position

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnCloned(const CloneMap& map) override;

  protected:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;  // in the viewport's local space
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 p);
    void SetNormalizedAxis(int axis, float value);
    static float RubberDelta(float overStretching, float viewSize);

    bool dragging_ = false;
    int dragPointer_ = -1;
    Vec2 velocity_{};
    Vec2 pointerStartLocal_{};
    Vec2 contentStartPosition_{};
    Vec2 prevPosition_{};
    bool hasPrev_ = false;
    Vec2 lastNormalized_{-1, -1};
};

}  // namespace engine
