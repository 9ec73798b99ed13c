#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/ui/GreyscaleEffect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    Vec2 before = NativeSize();
    sprite_ = std::move(sprite);
    if (NativeSize() != before) SetLayoutDirty();
}

Vec2 Image::NativeSize() const {
    if (!sprite_ || sprite_->pixelsPerUnit <= 0) return {};
    float k = 100.0f / sprite_->pixelsPerUnit;
    return {sprite_->rect.w * k, sprite_->rect.h * k};
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    if (auto* rt = rectTransform()) {
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, NativeSize().x);
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, NativeSize().y);
    }
}

float Image::PreferredSize(int axis) const {
    if (!sprite_) return -1;
    Vec2 n = NativeSize();
    return axis == 0 ? n.x : n.y;
}

void Image::Draw(const UiDrawContext& c) {
    Color col = FinalColor(c.alpha);
    if (col.a <= 0) return;
    Rect r = c.localRect;
    if (preserveAspect && sprite_ && sprite_->rect.w > 0 && sprite_->rect.h > 0 && type != Type::Sliced) {
        float aspect = sprite_->rect.w / sprite_->rect.h;
        if (r.w / std::max(r.h, 1e-4f) > aspect) {
            float w = r.h * aspect;
            r = {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
        } else {
            float h = r.w / aspect;
            r = {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
        }
    }
    float grey = greyscaleEffect_ ? greyscaleEffect_->Amount() : 0.0f;
    if (grey <= 0) return DrawShape(c, r, col);
    SpritePtr greySprite = Assets::GreyscaleSprite(sprite_);
    if (!greySprite) {
        // No picture to make grey (a flat colour, a picture made in memory): grey the colour.
        return DrawShape(c, r, Graphic::Desaturate(col, grey));
    }
    // The grey copy over the picture: fully grey at strength 1.
    if (grey < 1) DrawShape(c, r, col);
    std::swap(sprite_, greySprite);
    Color greyColor = col;
    greyColor.a *= grey;
    DrawShape(c, r, greyColor);
    std::swap(sprite_, greySprite);
}

void Image::OnCloned(const CloneMap& map) {
    greyscaleEffect_.Remap(map);
}

void Image::SetGreyscaleEffect(GreyscaleEffect* effect) {
    greyscaleEffect_.Reset(effect);
}

void Image::DrawShape(const UiDrawContext& c, const Rect& r, Color col) {
    switch (type) {
        case Type::Simple:
            DrawSimple(c, r, col);
            break;
        case Type::Sliced:
            DrawSliced(c, r, col);
            break;
        case Type::Filled:
            DrawFilled(c, r, col);
            break;
    }
}

void Image::DrawRegion(const UiDrawContext& c, const Rect& /*local*/, const Rect& r, float u0, float v0,
                       float u1, float v1, Color tint) {
    Rect part{r.x + r.w * u0, r.y + r.h * v0, r.w * (u1 - u0), r.h * (v1 - v0)};
    if (!sprite_ || !sprite_->texture) {
        c.DrawSolid(part, tint);
        return;
    }
    const Rect& s = sprite_->rect;
    // Sprite rects run top-down in the texture.
    Rect src{s.x + s.w * u0, s.y + s.h * (1 - v1), s.w * (u1 - u0), s.h * (v1 - v0)};
    c.DrawQuad(*sprite_->texture, src, part, tint);
}

void Image::DrawSimple(const UiDrawContext& c, const Rect& r, Color tint) {
    DrawRegion(c, r, r, 0, 0, 1, 1, tint);
}

void Image::DrawSliced(const UiDrawContext& c, const Rect& r, Color tint) {
    if (!sprite_ || !sprite_->texture) return DrawSimple(c, r, tint);
    const auto& b = sprite_->border;  // left, bottom, right, top in sprite pixels
    if (b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 0) return DrawSimple(c, r, tint);
    float k = (100.0f / std::max(sprite_->pixelsPerUnit, 1e-4f)) / std::max(pixelsPerUnitMultiplier, 1e-4f);
    float L = b[0] * k, B = b[1] * k, R = b[2] * k, T = b[3] * k;
    // Borders wider than the rectangle shrink together.
    if (L + R > r.w && L + R > 0) {
        float f = r.w / (L + R);
        L *= f;
        R *= f;
    }
    if (B + T > r.h && B + T > 0) {
        float f = r.h / (B + T);
        B *= f;
        T *= f;
    }
    const Rect& s = sprite_->rect;
    float xs[4] = {r.x, r.x + L, r.xMax() - R, r.xMax()};
    float ys[4] = {r.y, r.y + B, r.yMax() - T, r.yMax()};
    float sx[4] = {s.x, s.x + b[0], s.xMax() - b[2], s.xMax()};
    // Texture rows run downwards: the bottom band of the rectangle is the last band of the sprite.
    float sy[4] = {s.yMax(), s.yMax() - b[1], s.y + b[3], s.y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            Rect part = Rect::MinMax(xs[i], ys[j], xs[i + 1], ys[j + 1]);
            Rect src = Rect::MinMax(sx[i], sy[j + 1], sx[i + 1], sy[j]);
            if (part.w <= 0 || part.h <= 0 || src.w <= 0 || src.h <= 0) continue;
            c.DrawQuad(*sprite_->texture, src, part, tint);
        }
    }
}

void Image::RebuildRadialStrips() {
    float key[3] = {fillAmount_, static_cast<float>(fillOrigin), fillClockwise ? 1.0f : 0.0f};
    if (std::equal(key, key + 3, radialKey_) && radialSprite_ == sprite_.get()) return;
    radialSprite_ = sprite_.get();
    std::copy(key, key + 3, radialKey_);
    radial_.clear();
    // Strips follow the texture's own pixel columns and rows (the backend cuts textures at whole pixels).
    int COLUMNS = 48, ROWS = 96;
    if (sprite_ && sprite_->texture) {
        int w = std::max(1, static_cast<int>(sprite_->rect.w));
        COLUMNS = 1;
        for (int c = std::min(64, w); c >= 1; --c)
            if (w % c == 0) {
                COLUMNS = c;
                break;
            }
        if (COLUMNS < 24) COLUMNS = std::min(w, 256);
        ROWS = std::clamp(static_cast<int>(sprite_->rect.h), 1, 256);
    }
    static const float ORIGIN_DEG[4] = {-90, 0, 90, 180};
    float origin = ORIGIN_DEG[std::clamp(fillOrigin, 0, 3)];
    float sweep = fillAmount_ * 360.0f;
    auto filled = [&](float u, float v) {
        float deg = std::atan2(v - 0.5f, u - 0.5f) * RAD2DEG;
        float d = Mathf::Repeat360(fillClockwise ? origin - deg : deg - origin);
        return d < sweep;
    };
    std::vector<Strip> column;
    for (int i = 0; i < COLUMNS; ++i) {
        float u = (i + 0.5f) / COLUMNS;
        column.clear();
        int runStart = -1;
        for (int j = 0; j <= ROWS; ++j) {
            bool in = j < ROWS && filled(u, (j + 0.5f) / ROWS);
            if (in && runStart < 0) runStart = j;
            if (!in && runStart >= 0) {
                column.push_back({static_cast<float>(i) / COLUMNS, static_cast<float>(i + 1) / COLUMNS,
                                  static_cast<float>(runStart) / ROWS, static_cast<float>(j) / ROWS});
                runStart = -1;
            }
        }
        // Neighbouring columns with the same runs draw as one strip.
        bool merged = false;
        if (!radial_.empty() && !column.empty()) {
            std::size_t n = column.size();
            if (radial_.size() >= n) {
                bool same = true;
                for (std::size_t k = 0; k < n && same; ++k) {
                    const Strip& prev = radial_[radial_.size() - n + k];
                    same = prev.x1 == column[k].x0 && prev.y0 == column[k].y0 && prev.y1 == column[k].y1;
                }
                if (same) {
                    for (std::size_t k = 0; k < n; ++k) radial_[radial_.size() - n + k].x1 = column[k].x1;
                    merged = true;
                }
            }
        }
        if (!merged) radial_.insert(radial_.end(), column.begin(), column.end());
    }
}

void Image::DrawFilled(const UiDrawContext& c, const Rect& r, Color tint) {
    float f = fillAmount_;
    if (f <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            if (fillOrigin == 1)
                DrawRegion(c, r, r, 1 - f, 0, 1, 1, tint);
            else
                DrawRegion(c, r, r, 0, 0, f, 1, tint);
            break;
        case FillMethod::Vertical:
            if (fillOrigin == 1)
                DrawRegion(c, r, r, 0, 1 - f, 1, 1, tint);
            else
                DrawRegion(c, r, r, 0, 0, 1, f, tint);
            break;
        case FillMethod::Radial360:
            if (f >= 1) return DrawSimple(c, r, tint);
            RebuildRadialStrips();
            for (const Strip& s : radial_) DrawRegion(c, r, r, s.x0, s.y0, s.x1, s.y1, tint);
            break;
    }
}

}  // namespace engine
