#pragma once
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

class GreyscaleEffect;

// A sprite (or a flat colour when it has none) drawn over its rectangle: stretched (Simple), as a
// nine-slice using the sprite's border (Sliced), or partly, by fillAmount (Filled: horizontal, vertical
// or radial around the centre).
class Image : public Graphic {
  public:
    HOG_CLONEABLE(Image)
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top;
    // Radial360 0 = bottom, 1 = right, 2 = top, 3 = left.
    Image() = default;
    explicit Image(SpritePtr sprite) : sprite_(std::move(sprite)) {}

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Sliced borders: canvas units per sprite border pixel are 1 / this.
    float pixelsPerUnitMultiplier = 1;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

    // The sprite's size in canvas units (100 pixels per unit sprites map one pixel to one unit).
    Vec2 NativeSize() const;
    void SetNativeSize();

    float PreferredSize(int axis) const override;
    void Draw(const UiDrawContext& context) override;

    // The grey-out effect on this object (it registers itself while enabled).
    void SetGreyscaleEffect(GreyscaleEffect* effect);
    GreyscaleEffect* greyscaleEffect() const { return greyscaleEffect_.Get(); }
    void OnCloned(const CloneMap& map) override;

  private:
    void DrawShape(const UiDrawContext& c, const Rect& r, Color tint);
    void DrawSimple(const UiDrawContext& c, const Rect& r, Color tint);
    void DrawSliced(const UiDrawContext& c, const Rect& r, Color tint);
    void DrawFilled(const UiDrawContext& c, const Rect& r, Color tint);
    void DrawRegion(const UiDrawContext& c, const Rect& local, const Rect& r, float u0, float v0, float u1,
                    float v1, Color tint);
    void RebuildRadialStrips();

    SpritePtr sprite_;
    Ref<GreyscaleEffect> greyscaleEffect_;
    float fillAmount_ = 1;
    // Radial fill as column runs in 0..1 rectangle coordinates, cached until the fill changes.
    struct Strip {
        float x0, x1, y0, y1;
    };
    std::vector<Strip> radial_;
    float radialKey_[3] = {-1, -1, -1};
    const Sprite* radialSprite_ = nullptr;
};

}  // namespace engine
