#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectMask2D::ClipRect() const {
    RectTransform* rt = RectTransform::Of(*this);
    return rt ? rt->worldRect() : Rect{};
}

void RectMask2D::Awake() {
    RectTransform::Of(*this, true);
}

void RectMask2D::OnEnable() {
    if (auto* rt = RectTransform::Of(*this)) rt->parts().mask = this;
}

void RectMask2D::OnDisable() {
    if (auto* rt = RectTransform::Of(*this); rt && rt->parts().mask == this) rt->parts().mask = nullptr;
}

}  // namespace engine
