#include "engine/ui/UiFactory.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

Canvas* UiFactory::CreateCanvas(const std::string& name, int sortingOrder, Vec2 referenceResolution,
                                float matchWidthOrHeight) {
    SceneObject* o = SceneObject::Create(name);
    o->AddComponent<RectTransform>();
    auto* scaler = o->AddComponent<CanvasScaler>();
    scaler->referenceResolution = referenceResolution;
    scaler->matchWidthOrHeight = matchWidthOrHeight;
    auto* canvas = o->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

RectTransform* UiFactory::CreateRect(const std::string& name, SceneObject* parent) {
    SceneObject* o = SceneObject::Create(name, parent);
    return o->AddComponent<RectTransform>();
}

RectTransform* UiFactory::CreateRect(const std::string& name, RectTransform* parent) {
    return CreateRect(name, parent ? &parent->gameObject() : nullptr);
}

Image* UiFactory::CreateImage(const std::string& name, RectTransform* parent, Color color, SpritePtr sprite) {
    RectTransform* rt = CreateRect(name, parent);
    auto* image = rt->gameObject().AddComponent<Image>(std::move(sprite));
    image->color = color;
    return image;
}

Text* UiFactory::CreateText(const std::string& name, RectTransform* parent, const std::string& text,
                            int fontSize, Color color) {
    RectTransform* rt = CreateRect(name, parent);
    auto* t = rt->gameObject().AddComponent<Text>(text, fontSize);
    t->color = color;
    return t;
}

Button* UiFactory::CreateButton(const std::string& name, RectTransform* parent, const std::string& label,
                                Vec2 size, Color color) {
    Image* background = CreateImage(name, parent, color);
    RectTransform* rt = background->rectTransform();
    rt->SetSizeDelta(size);
    auto* button = rt->gameObject().AddComponent<Button>();
    button->targetGraphic = background;
    Text* text = CreateText("Label", rt, label, static_cast<int>(size.y * 0.4f));
    text->rectTransform()->Stretch(12, 6, 12, 6);
    return button;
}

Toggle* UiFactory::CreateToggle(const std::string& name, RectTransform* parent, const std::string& label,
                                bool isOn) {
    RectTransform* root = CreateRect(name, parent);
    root->SetSizeDelta({420, 80});
    Image* box = CreateImage("Background", root, Color::White());
    box->rectTransform()->Place({0, 0.5f}, {64, 64}, {32, 0});
    Image* check = CreateImage("Checkmark", box->rectTransform(), Color::Rgb(52, 168, 83));
    check->rectTransform()->Stretch(10, 10, 10, 10);
    check->raycastTarget = false;
    Text* text = CreateText("Label", root, label, 40);
    text->alignment = TextAnchor::MiddleLeft;
    text->rectTransform()->Stretch(84, 0, 0, 0);
    auto* toggle = root->gameObject().AddComponent<Toggle>();
    toggle->targetGraphic = box;
    toggle->graphic = check;
    toggle->SetIsOnWithoutNotify(isOn);
    return toggle;
}

Slider* UiFactory::CreateSlider(const std::string& name, RectTransform* parent, Vec2 size) {
    RectTransform* root = CreateRect(name, parent);
    root->SetSizeDelta(size);
    Image* background = CreateImage("Background", root, Color::Rgb(60, 64, 72));
    background->rectTransform()->Stretch(0, size.y * 0.3f, 0, size.y * 0.3f);
    RectTransform* fillArea = CreateRect("Fill Area", root);
    fillArea->Stretch(0, size.y * 0.3f, 0, size.y * 0.3f);
    Image* fill = CreateImage("Fill", fillArea, Color::Rgb(251, 188, 5));
    fill->raycastTarget = false;
    fill->rectTransform()->Stretch();
    RectTransform* handleArea = CreateRect("Handle Slide Area", root);
    handleArea->Stretch();
    Image* handle = CreateImage("Handle", handleArea, Color::White());
    handle->rectTransform()->SetAnchors({0, 0}, {0, 1});
    handle->rectTransform()->SetSizeDelta({size.y, 0});
    auto* slider = root->gameObject().AddComponent<Slider>();
    slider->fillRect = fill->rectTransform();
    slider->handleRect = handle->rectTransform();
    slider->targetGraphic = handle;
    // The whole area takes presses, not just the thin bar.
    Image* hitArea = root->gameObject().AddComponent<Image>();
    hitArea->color = Color::Clear();
    return slider;
}

ScrollRect* UiFactory::CreateScrollView(const std::string& name, RectTransform* parent, bool horizontal,
                                        bool vertical) {
    Image* background = CreateImage(name, parent, Color::Rgb(40, 44, 52, 200));
    RectTransform* root = background->rectTransform();
    root->SetSizeDelta({800, 400});
    RectTransform* viewport = CreateRect("Viewport", root);
    viewport->Stretch();
    viewport->gameObject().AddComponent<RectMask2D>();
    RectTransform* content = CreateRect("Content", viewport);
    if (horizontal && !vertical) {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({800, 0});
    } else {
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 400});
    }
    content->SetAnchoredPosition({0, 0});
    auto* scroll = root->gameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = horizontal;
    scroll->vertical = vertical;
    return scroll;
}

}  // namespace engine
