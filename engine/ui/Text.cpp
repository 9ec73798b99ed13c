#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/IRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

IRenderer* CurrentRenderer() {
    Engine* e = Engine::CurrentOrNull();
    return e ? &e->renderer() : nullptr;
}

std::vector<std::string> SplitLines(const std::string& s) {
    std::vector<std::string> out(1);
    for (char ch : s) {
        if (ch == '\n')
            out.emplace_back();
        else if (ch != '\r')
            out.back() += ch;
    }
    return out;
}

// Byte length of the UTF-8 sequence starting with this byte.
std::size_t Utf8Step(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

}  // namespace

Text::Text() {
    raycastTarget = false;
}

Text::Text(std::string text, int fontSize) : text_(std::move(text)), fontSize_(fontSize) {
    raycastTarget = false;
}

Text::Text(const Text& other)
    : Graphic(other),
      alignment(other.alignment),
      text_(other.text_),
      fontSize_(other.fontSize_),
      font_(other.font_),
      bold_(other.bold_),
      overflow_(other.overflow_),
      lineSpacing_(other.lineSpacing_) {}

const std::filesystem::path& Text::DefaultFont() {
    static const std::filesystem::path path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return path;
}

const std::filesystem::path& Text::DefaultBoldFont() {
    static const std::filesystem::path path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    return path;
}

const std::filesystem::path& Text::FontPath() const {
    if (!font_.empty()) return font_;
    return bold_ ? DefaultBoldFont() : DefaultFont();
}

void Text::Invalidate() {
    linesValid_ = false;
    unwrappedScale_ = -1;
    wrappedScale_ = -1;
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetFontSize(int size) {
    size = std::max(1, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    cache_.clear();
    Invalidate();
}

void Text::SetFont(std::filesystem::path font) {
    if (font == font_) return;
    font_ = std::move(font);
    cache_.clear();
    Invalidate();
}

void Text::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    cache_.clear();
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    Invalidate();
}

void Text::SetHorizontalOverflow(Overflow o) {
    if (o == overflow_) return;
    overflow_ = o;
    Invalidate();
}

int Text::PixelSize(float canvasScale) const {
    return std::max(1, static_cast<int>(std::lround(fontSize_ * canvasScale)));
}

static float CanvasScaleOf(const Text& t) {
    Canvas* c = t.canvas();
    return c ? c->scaleFactor() : 1.0f;
}

Vec2 Text::MeasureUnwrapped() const {
    float scale = CanvasScaleOf(*this);
    if (unwrappedScale_ == scale) return unwrapped_;
    IRenderer* r = CurrentRenderer();
    int px = PixelSize(scale);
    Vec2 size{};
    if (r && !text_.empty()) {
        auto lines = SplitLines(text_);
        float lineH = 0;
        for (auto& line : lines) {
            Vec2 m = r->MeasureText(FontPath(), px, line.empty() ? " " : line);
            size.x = std::max(size.x, line.empty() ? 0.0f : m.x);
            lineH = std::max(lineH, m.y);
        }
        size.y = lineH * (1 + (lines.size() - 1) * lineSpacing_);
    }
    unwrapped_ = size / scale;
    unwrappedScale_ = scale;
    return unwrapped_;
}

std::vector<std::string> Text::Wrap(float widthPx, int px) const {
    std::vector<std::string> out;
    IRenderer* r = CurrentRenderer();
    auto paragraphs = SplitLines(text_);
    if (!r || overflow_ == Overflow::Overflow) return paragraphs;
    auto width = [&](const std::string& s) { return r->MeasureText(FontPath(), px, s).x; };
    const float limit = widthPx + 0.5f;
    for (const std::string& para : paragraphs) {
        if (para.empty() || width(para) <= limit) {
            out.push_back(para);
            continue;
        }
        std::string line;
        std::size_t i = 0;
        while (i < para.size()) {
            // Next word, with the spaces before it.
            std::size_t j = i;
            while (j < para.size() && para[j] == ' ') ++j;
            while (j < para.size() && para[j] != ' ') ++j;
            std::string word = para.substr(i, j - i);
            std::string candidate = line + word;
            if (line.empty() || width(candidate) <= limit) {
                line = candidate;
            } else {
                out.push_back(line);
                std::size_t s = word.find_first_not_of(' ');
                line = s == std::string::npos ? std::string() : word.substr(s);
            }
            // A single word wider than the line breaks between letters.
            while (width(line) > limit && line.size() > 1) {
                std::size_t cut = 0, k = 0;
                while (k < line.size()) {
                    std::size_t step = Utf8Step(static_cast<unsigned char>(line[k]));
                    if (cut > 0 && width(line.substr(0, k + step)) > limit) break;
                    k += step;
                    cut = k;
                }
                if (cut == 0 || cut >= line.size()) break;
                out.push_back(line.substr(0, cut));
                line = line.substr(cut);
            }
            i = j;
        }
        out.push_back(line);
    }
    return out;
}

Vec2 Text::MeasureWrapped(float width) const {
    float scale = CanvasScaleOf(*this);
    if (wrappedScale_ == scale && wrappedWidth_ == width) return wrapped_;
    IRenderer* r = CurrentRenderer();
    if (!r || text_.empty()) return {};
    int px = PixelSize(scale);
    auto lines = Wrap(width * scale, px);
    float w = 0, lineH = 0;
    for (auto& line : lines) {
        Vec2 m = r->MeasureText(FontPath(), px, line.empty() ? " " : line);
        if (!line.empty()) w = std::max(w, m.x);
        lineH = std::max(lineH, m.y);
    }
    wrapped_ = Vec2{w, lineH * (1 + (lines.size() - 1) * lineSpacing_)} / scale;
    wrappedWidth_ = width;
    wrappedScale_ = scale;
    return wrapped_;
}

void Text::EnsureLines(float width, float canvasScale) const {
    if (linesValid_ && linesWidth_ == width && linesScale_ == canvasScale) return;
    if (linesScale_ != canvasScale) cache_.clear();
    int px = PixelSize(canvasScale);
    lines_ = text_.empty() ? std::vector<std::string>{} : Wrap(width * canvasScale, px);
    lineHeightPx_ = 0;
    if (IRenderer* r = CurrentRenderer(); r && !lines_.empty())
        lineHeightPx_ = r->MeasureText(FontPath(), px, "Ag").y;
    linesWidth_ = width;
    linesScale_ = canvasScale;
    linesValid_ = true;
}

const std::vector<std::string>& Text::lines() const {
    RectTransform* rt = rectTransform();
    EnsureLines(rt ? rt->rect().w : 0, CanvasScaleOf(*this));
    return lines_;
}

float Text::PreferredSize(int axis) const {
    if (axis == 0) return MeasureUnwrapped().x;
    if (overflow_ == Overflow::Overflow) return MeasureUnwrapped().y;
    RectTransform* rt = rectTransform();
    return MeasureWrapped(rt ? rt->computedSize().x : 0).y;
}

void Text::Draw(const UiDrawContext& c) {
    IRenderer& renderer = c.renderer;
    if (text_.empty()) return;
    Color col = FinalColor(c.alpha);
    if (col.a <= 0) return;
    float scale = c.canvasScale > 0 ? c.canvasScale : 1.0f;
    Rect r = c.localRect;
    EnsureLines(r.w, scale);
    bool cached = cache_.size() == lines_.size();
    for (std::size_t i = 0; cached && i < lines_.size(); ++i) cached = cache_[i].text == lines_[i];
    int px = PixelSize(scale);
    if (!cached) {
        // Keep textures of lines that did not change; render the rest.
        std::vector<Line> next;
        next.reserve(lines_.size());
        for (const std::string& line : lines_) {
            auto it =
                std::find_if(cache_.begin(), cache_.end(), [&](const Line& l) { return l.text == line; });
            if (it != cache_.end()) {
                next.push_back(std::move(*it));
                cache_.erase(it);
            } else {
                Line l{line, nullptr};
                if (!line.empty()) {
                    l.texture = renderer.RenderText(FontPath(), px, line);
                    ++renderCount_;
                }
                next.push_back(std::move(l));
            }
        }
        cache_ = std::move(next);
    }

    float lineH = lineHeightPx_ / scale;
    float step = lineH * lineSpacing_;
    float blockH = lines_.empty() ? 0 : lineH + step * (lines_.size() - 1);
    float ax = AnchorX(alignment), ay = AnchorY(alignment);
    float top = r.y + (r.h - blockH) * ay + blockH;
    bool upright = std::abs(c.rotation) < 0.01f;
    for (std::size_t i = 0; i < cache_.size(); ++i) {
        const Line& l = cache_[i];
        if (!l.texture) continue;
        float w = l.texture->width() / scale, h = l.texture->height() / scale;
        float x = r.x + (r.w - w) * ax;
        float y = top - step * i - h;
        if (upright && c.scale.x > 0 && c.scale.y > 0) {
            // Land on whole screen pixels so the glyphs stay sharp.
            Vec2 screen = c.localToScreen.Apply({x, y, 0}).xy();
            x += (std::round(screen.x) - screen.x) / c.scale.x;
            y += (std::round(screen.y) - screen.y) / c.scale.y;
        }
        c.DrawQuad(*l.texture,
                   {0, 0, static_cast<float>(l.texture->width()), static_cast<float>(l.texture->height())},
                   {x, y, w, h}, col);
    }
}

}  // namespace engine
