#pragma once
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Canvas;
class IRenderer;
class RectTransform;

// What a graphic needs to draw itself: the renderer, the local-to-screen mapping of its rectangle, and
// the alpha inherited from canvas groups.
struct UiDrawContext {
    IRenderer& renderer;
    Affine2D localToScreen;
    float rotation = 0;             // degrees, counter-clockwise
    Vec2 scale{1, 1};               // local units to screen pixels, per axis
    float alpha = 1;                // product of the canvas groups above
    float canvasScale = 1;          // the root canvas's scale factor
    RectTransform* rect = nullptr;  // the graphic's rectangle (laid out already)
    Rect localRect{};               // its local rectangle, relative to the pivot

    // Draws a part of a texture (src in texture pixels, y down) into a rectangle given in local units.
    void DrawQuad(const Texture& texture, const Rect& src, const Rect& local, Color color) const;
    // A flat colour over a rectangle in local units.
    void DrawSolid(const Rect& local, Color color) const;
};

// Base of everything an interface draws: a colour, whether it takes touches (raycastTarget), and whether
// a press on it keeps the press from the world's colliders (blocksWorldInput; a full-screen catcher that
// must see presses without hiding the map turns it off). Adds a RectTransform to its object if missing.
class Graphic : public Component {
  public:
    Graphic();
    Graphic(const Graphic& other);
    ~Graphic() override;

    Color color = Color::White();
    bool raycastTarget = true;
    bool blocksWorldInput = true;
    // Grey-out look, 0 (none) to 1 (full): the colour is pulled towards a dim grey of its own brightness.
    float greyscale = 0;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Whether a touch at this screen point hits the graphic; the rectangle test is already passed.
    // Override for holes, round buttons...
    virtual bool IsRaycastLocationValid(Vec2 screen) const { return true; }
    // Size this graphic would like for layouts, in canvas units; negative when it has no opinion.
    virtual float PreferredSize(int axis) const { return -1; }

    // The colour drawn: colour x the selectable's tint, greyed as asked, with the inherited alpha.
    Color FinalColor(float inheritedAlpha) const;
    // The colour pulled towards a dimmed grey of its own brightness by `amount` (0..1).
    static Color Desaturate(Color c, float amount);
    // Set by a selectable (button look); white when none.
    void SetTint(Color tint) { tint_ = tint; }
    Color tint() const { return tint_; }
    void SetLayoutDirty() const;

    // Draws the graphic; the toolkit calls it in hierarchy order.
    virtual void Draw(const UiDrawContext& context) = 0;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Color tint_ = Color::White();
};

}  // namespace engine
