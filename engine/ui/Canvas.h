#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;
class CanvasScaler;
class IRenderer;

// An overlay canvas: its children are interface elements drawn over the world, in screen pixels scaled by
// the canvas scaler on the same object (if any). A root canvas (a root scene object) fills the screen;
// its rectangle is the screen size divided by the scale factor. Canvases draw and take touches in order
// of sortingOrder (higher on top), then hierarchy order inside each canvas. A nested canvas with
// overrideSorting draws as its own layer at its own sortingOrder; without it, it is part of its parent.
// A canvas recomputes its layout only when something in it changed.
class Canvas : public Component {
  public:
    HOG_CLONEABLE(Canvas)
    Canvas();
    Canvas(const Canvas& other);
    ~Canvas() override;

    int sortingOrder = 0;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The sorting order this canvas draws at (its own when root or overriding, else its parent's).
    int effectiveSortingOrder() const;
    // Screen pixels per canvas unit (from the root canvas's scaler; 1 without one).
    float scaleFactor() const;
    RectTransform* rectTransform() const;
    std::uint64_t creationIndex() const { return creationIndex_; }

    // Marks the layout of this canvas's root as needing a recompute.
    void MarkLayoutDirty();
    bool isLayoutDirty() const;
    // Recomputes now when marked dirty (cheap otherwise). Reading any rect does this.
    void UpdateLayoutIfDirty();
    // Looks for changes the toolkit is not told about (re-parenting, sibling order, layout fields, the
    // screen size) and marks the layout dirty when it finds one. The event system calls it every frame.
    void DetectChanges();
    // Recomputes every size and position under this root canvas now.
    void RebuildLayout();
    // Number of full layout recomputes so far (tests and benchmarks watch it).
    int layoutRebuildCount() const { return rebuilds_; }

    // Detects changes and updates the layout of every enabled root canvas.
    static void ForceUpdateCanvases();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::uint64_t creationIndex_;
    bool dirty_ = true;
    bool inLayout_ = false;
    int rebuilds_ = 0;
    Vec2 lastScreen_{-1, -1};
    float lastScale_ = -1;
    std::uint64_t structureHash_ = 0;
};

}  // namespace engine
