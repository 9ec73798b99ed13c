#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class SceneObject;
class RectTransform;
class Canvas;
class Image;
class Text;
class Button;
class Toggle;
class Slider;
class ScrollRect;

// Builders for interface objects with sensible defaults, for screens assembled in code.
class UiFactory {
  public:
    // A root canvas (in the active scene) with a canvas scaler.
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0,
                                Vec2 referenceResolution = {1080, 1920}, float matchWidthOrHeight = 0);
    // An empty interface object (with a RectTransform) under a parent.
    static RectTransform* CreateRect(const std::string& name, SceneObject* parent);
    static RectTransform* CreateRect(const std::string& name, RectTransform* parent);
    static Image* CreateImage(const std::string& name, RectTransform* parent, Color color = Color::White(),
                              SpritePtr sprite = nullptr);
    static Text* CreateText(const std::string& name, RectTransform* parent, const std::string& text,
                            int fontSize = 40, Color color = Color::White());
    // A button: an image with a centred label child named "Label".
    static Button* CreateButton(const std::string& name, RectTransform* parent, const std::string& label,
                                Vec2 size = {360, 120}, Color color = Color::Rgb(66, 133, 244));
    // A toggle: a box with a check mark and a label to its right.
    static Toggle* CreateToggle(const std::string& name, RectTransform* parent, const std::string& label,
                                bool isOn = true);
    // A slider: background, fill area with fill, and a handle.
    static Slider* CreateSlider(const std::string& name, RectTransform* parent, Vec2 size = {600, 60});
    // A scroll view: this object (with a background image), a masked "Viewport" child that fills it, and
    // a "Content" child the caller fills (anchored to the start of the scroll direction).
    static ScrollRect* CreateScrollView(const std::string& name, RectTransform* parent, bool horizontal,
                                        bool vertical);
};

}  // namespace engine
