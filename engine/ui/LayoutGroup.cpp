#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::OnEnable() {
    if (auto* rt = RectTransform::Of(*this, true)) {
        rt->parts().layoutGroup = this;
        rt->MarkLayoutDirty();
    }
}

void LayoutGroup::OnDisable() {
    if (auto* rt = RectTransform::Of(*this); rt && rt->parts().layoutGroup == this) {
        rt->parts().layoutGroup = nullptr;
        rt->MarkLayoutDirty();
    }
}

void ContentSizeFitter::OnEnable() {
    if (auto* rt = RectTransform::Of(*this, true)) {
        rt->parts().fitter = this;
        rt->MarkLayoutDirty();
    }
}

void ContentSizeFitter::OnDisable() {
    if (auto* rt = RectTransform::Of(*this); rt && rt->parts().fitter == this) {
        rt->parts().fitter = nullptr;
        rt->MarkLayoutDirty();
    }
}

}  // namespace engine
