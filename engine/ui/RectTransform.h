#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask2D;

// The rectangle of an interface object, placed relative to its parent's rectangle. Anchors (0..1 of the
// parent's rectangle) and the pivot (0..1 of this rectangle) work as in common UI toolkits:
//   size          = parent size * (anchorMax - anchorMin) + sizeDelta
//   localPosition = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// The object's Transform keeps the resulting local position, so tweens and followers may move the
// Transform directly: the move is taken into anchoredPosition. On an overlay canvas the Transform's
// world position is in screen pixels.
class RectTransform : public Component {
  public:
    HOG_CLONEABLE(RectTransform)
    RectTransform() = default;
    RectTransform(const RectTransform& other);

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Bottom, Top };

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // Convenience setups: fill the parent (with insets), or a fixed size anchored at one point.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    void Place(Vec2 anchor, Vec2 size, Vec2 anchoredPosition = {}, Vec2 pivot = {0.5f, 0.5f});
    // Keeps the anchors and sets the size along one axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent at an inset, with a size along that edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in local units, relative to the pivot (x = -pivot.x * width).
    Rect rect() const;
    Vec2 size() const { return rect().Size(); }
    // Corners in world units (screen pixels on an overlay canvas), counter-clockwise from lower-left.
    void GetWorldCorners(Vec2 out[4]) const;
    // Axis-aligned bounds of the world corners.
    Rect worldRect() const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // A screen point in this rectangle's local space (pivot at the origin).
    Vec2 ScreenToLocalPoint(Vec2 screen) const;
    Vec2 LocalToScreenPoint(Vec2 local) const;

    // The nearest canvas up the hierarchy (this object included), and the root canvas it belongs to.
    Canvas* canvas() const;
    Canvas* rootCanvas() const;
    // The parent's rect transform, or null.
    RectTransform* parentRect() const;

    // Asks the root canvas to recompute its layout before it is next read or drawn.
    void MarkLayoutDirty() const;

    // ---- toolkit internals (layout pass)
    // Recomputes the size and anchor reference along one axis from the parent's rectangle.
    void RecalculateAxis(int axis, float parentSize, float parentPivot);
    // Writes the local position (anchor reference + anchored position) into the Transform.
    void ApplyPosition();
    // Takes a move of the Transform made behind the toolkit's back into anchoredPosition; true if moved.
    bool AbsorbExternalMove();
    // A layout group places a child along one axis: anchors at `anchor` (0 or 1), a size and a position.
    void DriveAxis(int axis, float anchor, float size, float anchoredPosition);
    // A size fitter sets the size delta along one axis.
    void DriveSizeDelta(int axis, float value);
    // A root canvas fills the screen: size in canvas units, centre in pixels, scale factor.
    void PlaceAsRoot(Vec2 size, Vec2 screenCenter, float scale);
    Vec2 computedSize() const { return size_; }
    // The interface components of this object that are enabled (they register themselves), so the
    // toolkit's per-frame walks need no component searches.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        RectMask2D* mask = nullptr;
        LayoutGroup* layoutGroup = nullptr;
        LayoutElement* layoutElement = nullptr;
        ContentSizeFitter* fitter = nullptr;
        std::vector<Graphic*> graphics;
    };
    Parts& parts() { return parts_; }
    const Parts& parts() const { return parts_; }
    // Finds (or adds, when asked) the RectTransform of a component's object.
    static RectTransform* Of(const Component& component, bool add = false);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void WriteLocalPosition(Vec2 local);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 size_{100, 100};     // computed width and height
    Vec2 anchorReference_{};  // local position of the anchor reference point (computed)
    Vec2 writtenLocal_{};     // the local position this component last wrote into the Transform
    bool hasWritten_ = false;
    Parts parts_;
};

}  // namespace engine
