#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Overrides the sizes a layout group reads from an object. Negative values mean "not set". Changes are
// noticed by the canvas on its next frame (or at once with LayoutRebuilder::ForceRebuildLayoutImmediate).
class LayoutElement : public Component {
  public:
    HOG_CLONEABLE(LayoutElement)
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    float min(int axis) const { return axis == 0 ? minWidth : minHeight; }
    float preferred(int axis) const { return axis == 0 ? preferredWidth : preferredHeight; }
    float flexible(int axis) const { return axis == 0 ? flexibleWidth : flexibleHeight; }
    void SetMinWidth(float v) {
        minWidth = v;
        MarkDirty();
    }
    void SetMinHeight(float v) {
        minHeight = v;
        MarkDirty();
    }
    void SetPreferredWidth(float v) {
        preferredWidth = v;
        MarkDirty();
    }
    void SetPreferredHeight(float v) {
        preferredHeight = v;
        MarkDirty();
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void MarkDirty() const;
};

}  // namespace engine
