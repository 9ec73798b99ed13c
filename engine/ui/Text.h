#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A UTF-8 label drawn with a TrueType font (DejaVu Sans unless set), aligned in its rectangle, wrapped at
// word boundaries to the rectangle's width (or not, with Overflow), lines split at '\n'. Each line is
// rendered once into a texture at the on-screen pixel size (so it stays crisp under the canvas scale) and
// drawn from that cache; only a change of text, size, font or width renders again. The colour is a tint
// and never re-renders. Its preferred size (for layouts and size fitters) is the measured text.
class Text : public Graphic {
  public:
    HOG_CLONEABLE(Text)
    enum class Overflow { Wrap, Overflow };

    Text();
    explicit Text(std::string text, int fontSize = 40);
    Text(const Text& other);

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    const std::filesystem::path& font() const { return font_; }
    void SetFont(std::filesystem::path font);
    bool bold() const { return bold_; }
    void SetBold(bool bold);
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Overflow horizontalOverflow() const { return overflow_; }
    void SetHorizontalOverflow(Overflow o);
    // Distance between lines as a multiple of the line height.
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);

    // Size of the whole text without wrapping, in canvas units.
    Vec2 MeasureUnwrapped() const;
    // Size of the text wrapped to a width (canvas units).
    Vec2 MeasureWrapped(float width) const;
    // The lines as last laid out for drawing.
    const std::vector<std::string>& lines() const;
    // How many times this text was rendered into textures (caching shows as a small, stable number).
    int renderCount() const { return renderCount_; }

    float PreferredSize(int axis) const override;
    void Draw(const UiDrawContext& context) override;

    static const std::filesystem::path& DefaultFont();
    static const std::filesystem::path& DefaultBoldFont();

  private:
    const std::filesystem::path& FontPath() const;
    void Invalidate();
    std::vector<std::string> Wrap(float widthPx, int pixelSize) const;
    int PixelSize(float canvasScale) const;
    void EnsureLines(float width, float canvasScale) const;

    std::string text_;
    int fontSize_ = 40;
    std::filesystem::path font_;
    bool bold_ = false;
    Overflow overflow_ = Overflow::Wrap;
    float lineSpacing_ = 1.0f;

    // Line layout and texture cache.
    struct Line {
        std::string text;
        std::shared_ptr<Texture> texture;
    };
    mutable std::vector<std::string> lines_;
    mutable std::vector<Line> cache_;
    mutable float linesWidth_ = -1, linesScale_ = -1;
    mutable float lineHeightPx_ = 0;
    mutable bool linesValid_ = false;
    mutable Vec2 unwrapped_{-1, -1};
    mutable float unwrappedScale_ = -1;
    mutable Vec2 wrapped_{};
    mutable float wrappedWidth_ = -1, wrappedScale_ = -1;
    int renderCount_ = 0;
};

}  // namespace engine
