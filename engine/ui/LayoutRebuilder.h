#pragma once

namespace engine {

class RectTransform;

// Layout requests from game code. Layouts rebuild by themselves before the next touch handling and
// drawing; ForceRebuildLayoutImmediate makes sizes and positions right at once (after changing a text and
// before reading the content's size, for example).
class LayoutRebuilder {
  public:
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    static void MarkLayoutForRebuild(RectTransform* rect);
};

}  // namespace engine
