#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/render/IRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Upright quads land on whole pixels, edge by edge, so pieces that touch (nine-slices, strips) leave no
// seams and nothing blurs.
bool SnapToPixels(const UiDrawContext& c, const Rect& local, Vec2& center, Vec2& size) {
    if (std::abs(c.rotation) >= 0.01f) return false;
    Vec2 a = c.localToScreen.Apply({local.xMin(), local.yMin(), 0}).xy();
    Vec2 b = c.localToScreen.Apply({local.xMax(), local.yMax(), 0}).xy();
    float x0 = std::round(std::min(a.x, b.x)), x1 = std::round(std::max(a.x, b.x));
    float y0 = std::round(std::min(a.y, b.y)), y1 = std::round(std::max(a.y, b.y));
    center = {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
    size = {x1 - x0, y1 - y0};
    return true;
}
}  // namespace

void UiDrawContext::DrawQuad(const Texture& texture, const Rect& src, const Rect& local, Color color) const {
    if (local.w <= 0 || local.h <= 0 || color.a <= 0) return;
    Vec2 center, size;
    if (!SnapToPixels(*this, local, center, size)) {
        center = localToScreen.Apply({local.Center().x, local.Center().y, 0}).xy();
        size = {local.w * scale.x, local.h * scale.y};
    }
    if (size.x <= 0 || size.y <= 0) return;
    renderer.DrawTexture(texture, src, center, size, rotation, color);
}

void UiDrawContext::DrawSolid(const Rect& local, Color color) const {
    if (local.w <= 0 || local.h <= 0 || color.a <= 0) return;
    Vec2 center, size;
    if (SnapToPixels(*this, local, center, size)) {
        if (size.x > 0 && size.y > 0)
            renderer.FillRect({center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y}, color);
        return;
    }
    center = localToScreen.Apply({local.Center().x, local.Center().y, 0}).xy();
    size = {local.w * scale.x, local.h * scale.y};
    // The backend fills only upright rectangles; a turned flat colour fills its upright bounds.
    if (std::abs(rotation) >= 0.01f) {
        float rad = rotation * DEG2RAD, c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
        size = {size.x * c + size.y * s, size.x * s + size.y * c};
    }
    renderer.FillRect({center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y}, color);
}

Graphic::Graphic() = default;

Graphic::Graphic(const Graphic& other)
    : Component(other),
      color(other.color),
      raycastTarget(other.raycastTarget),
      blocksWorldInput(other.blocksWorldInput),
      greyscale(other.greyscale) {}

Graphic::~Graphic() = default;

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(*this);
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

void Graphic::Awake() {
    RectTransform::Of(*this, true);
}

void Graphic::OnEnable() {
    if (auto* rt = rectTransform()) {
        auto& g = rt->parts().graphics;
        if (std::find(g.begin(), g.end(), this) == g.end()) g.push_back(this);
        rt->MarkLayoutDirty();
    }
}

void Graphic::OnDisable() {
    if (auto* rt = rectTransform()) {
        auto& g = rt->parts().graphics;
        g.erase(std::remove(g.begin(), g.end(), this), g.end());
        rt->MarkLayoutDirty();
    }
}

void Graphic::SetLayoutDirty() const {
    if (auto* rt = rectTransform()) rt->MarkLayoutDirty();
}

Color Graphic::Desaturate(Color c, float amount) {
    float g = Mathf::Clamp01(amount);
    if (g <= 0) return c;
    // No shader to desaturate with: move towards a dimmed grey of the same brightness.
    float lum = (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) * 0.75f;
    c.r += (lum - c.r) * g;
    c.g += (lum - c.g) * g;
    c.b += (lum - c.b) * g;
    return c;
}

Color Graphic::FinalColor(float inheritedAlpha) const {
    Color c = Desaturate(color * tint_, greyscale);
    c.a *= inheritedAlpha;
    return c;
}

}  // namespace engine
