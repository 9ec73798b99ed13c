#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    Canvas* root = rect->rootCanvas();
    if (!root) return;
    // The whole canvas is laid out in one pass; it is small, and sizes flow both up and down the tree.
    root->RebuildLayout();
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (rect) rect->MarkLayoutDirty();
}

}  // namespace engine
