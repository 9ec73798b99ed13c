#include "engine/ui/LayoutElement.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::MarkDirty() const {
    if (auto* rt = RectTransform::Of(*this)) rt->MarkLayoutDirty();
}

void LayoutElement::OnEnable() {
    if (auto* rt = RectTransform::Of(*this)) rt->parts().layoutElement = this;
    MarkDirty();
}

void LayoutElement::OnDisable() {
    if (auto* rt = RectTransform::Of(*this); rt && rt->parts().layoutElement == this)
        rt->parts().layoutElement = nullptr;
    MarkDirty();
}

}  // namespace engine
