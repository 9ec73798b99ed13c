#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const RectOffset&) const = default;
};

// Arranges the active children of its object in a row (Horizontal) or a column (Vertical): children in
// sibling order, separated by spacing, inside the padding, aligned by childAlignment when they do not fill
// the space. With childControlWidth/Height the group sets the children's sizes from their min, preferred
// and flexible sizes (LayoutElement, texts, images); otherwise it keeps their own sizes. childForceExpand
// gives every child a share of the spare space. Children with LayoutElement::ignoreLayout are left alone.
// Columns run top to bottom. Changes of the fields are noticed on the next frame.
class LayoutGroup : public Component {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    // 0: a row (children along x), 1: a column (children along y).
    virtual int mainAxis() const = 0;
    bool ControlsSize(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool ForceExpands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

class HorizontalLayoutGroup : public LayoutGroup {
  public:
    HOG_CLONEABLE(HorizontalLayoutGroup)
    int mainAxis() const override { return 0; }
};

class VerticalLayoutGroup : public LayoutGroup {
  public:
    HOG_CLONEABLE(VerticalLayoutGroup)
    int mainAxis() const override { return 1; }
};

// Sizes its own rectangle to its preferred size (the layout group's, the text's...) on the chosen axes.
class ContentSizeFitter : public Component {
  public:
    HOG_CLONEABLE(ContentSizeFitter)
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    FitMode fit(int axis) const { return axis == 0 ? horizontalFit : verticalFit; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
