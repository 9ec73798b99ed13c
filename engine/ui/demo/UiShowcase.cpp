#include "engine/ui/demo/UiShowcase.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

// Keeps the volume label in step with the slider for the slider's life.
struct SliderLabel : Component {
    Subscription changed;
};

std::uint32_t Pixel(float alpha) {
    auto a = static_cast<std::uint32_t>(std::lround(Mathf::Clamp01(alpha) * 255));
    return 0xFFFFFF00u | a;
}

// A white rounded square with a soft edge; its corners are the slicing border.
SpritePtr RoundedSprite(int size, float radius) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float cx = std::clamp(x + 0.5f, radius, size - radius);
            float cy = std::clamp(y + 0.5f, radius, size - radius);
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            px[static_cast<std::size_t>(y) * size + x] = Pixel(radius - d + 0.5f);
        }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "rounded";
    sprite->texture = Engine::Current().renderer().CreateTexture(size, size, px);
    sprite->rect = {0, 0, static_cast<float>(size), static_cast<float>(size)};
    float b = std::ceil(radius) + 1;
    sprite->border = {b, b, b, b};
    return sprite;
}

SpritePtr DiscSprite(int size, float ring = 0) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(size) * size);
    float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            float a = Mathf::Clamp01(r - d);
            if (ring > 0) a = std::min(a, Mathf::Clamp01(d - (r - ring)));
            px[static_cast<std::size_t>(y) * size + x] = Pixel(a);
        }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = ring > 0 ? "ring" : "disc";
    sprite->texture = Engine::Current().renderer().CreateTexture(size, size, px);
    sprite->rect = {0, 0, static_cast<float>(size), static_cast<float>(size)};
    return sprite;
}

const Color INK = Color::Rgb(236, 239, 244);
const Color MUTED = Color::Rgb(160, 168, 184);
const Color PANEL = Color::Rgb(52, 58, 72);
const Color ACCENT = Color::Rgb(66, 133, 244);
const Color GOLD = Color::Rgb(251, 188, 5);
const Color GREEN = Color::Rgb(52, 168, 83);

struct Builder {
    SpritePtr rounded, disc, ring;

    RectTransform* Section(RectTransform* parent, const std::string& name, float height) {
        RectTransform* r = UiFactory::CreateRect(name, parent);
        r->SetSizeDelta({0, height});
        auto* le = r->gameObject().AddComponent<LayoutElement>();
        le->preferredHeight = height;
        return r;
    }
    HorizontalLayoutGroup* Row(RectTransform* r, float spacing) {
        auto* row = r->gameObject().AddComponent<HorizontalLayoutGroup>();
        row->spacing = spacing;
        row->childAlignment = TextAnchor::MiddleLeft;
        return row;
    }
    Image* Panel(const std::string& name, RectTransform* parent, Color c) {
        Image* i = UiFactory::CreateImage(name, parent, c, rounded);
        i->type = Image::Type::Sliced;
        return i;
    }
    Text* Label(RectTransform* parent, const std::string& name, const std::string& s, int size, Color c,
                TextAnchor a = TextAnchor::MiddleLeft) {
        Text* t = UiFactory::CreateText(name, parent, s, size, c);
        t->alignment = a;
        return t;
    }
    Button* RoundButton(RectTransform* parent, const std::string& name, const std::string& label, Color c) {
        Button* b = UiFactory::CreateButton(name, parent, label, {300, 120}, c);
        auto* image = b->gameObject().GetComponent<Image>();
        image->SetSprite(rounded);
        image->type = Image::Type::Sliced;
        b->gameObject().FindInChildren("Label")->GetComponent<Text>()->SetBold(true);
        return b;
    }
};

}  // namespace

void BuildUiShowcase(Scene& scene) {
    Builder k{RoundedSprite(64, 22), DiscSprite(96), DiscSprite(128, 22)};

    SceneObject* cameraObject = scene.CreateObject("Main Camera");
    cameraObject->AddComponent<Camera>()->backgroundColor = Color::Rgb(24, 26, 32);

    SceneObject* canvasObject = scene.CreateObject("Showcase Canvas");
    canvasObject->AddComponent<RectTransform>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0;
    auto* canvas = canvasObject->AddComponent<Canvas>();
    RectTransform* root = canvas->rectTransform();

    // Everything lives inside the safe area; the bands outside it show the bare background.
    RectTransform* safe = UiFactory::CreateRect("Safe Area", root);
    Vec2 mn, mx;
    Screen::SafeAreaAnchors(mn, mx);
    safe->SetAnchors(mn, mx);
    safe->SetSizeDelta({0, 0});
    UiFactory::CreateImage("Safe Background", safe, Color::Rgb(34, 38, 48))->rectTransform()->Stretch();

    RectTransform* stack = UiFactory::CreateRect("Stack", safe);
    stack->Stretch();
    auto* column = stack->gameObject().AddComponent<VerticalLayoutGroup>();
    column->padding = {48, 48, 40, 40};
    column->spacing = 26;
    column->childControlWidth = true;
    column->childControlHeight = true;
    column->childForceExpandWidth = true;

    // Title.
    RectTransform* title = k.Section(stack, "Title", 96);
    k.Label(title, "Heading", "Interface toolkit", 64, INK)->SetBold(true);
    title->gameObject().FindInChildren("Heading")->GetComponent<RectTransform>()->Stretch();

    // Buttons: normal, held down (the screenshot presses it), disabled (greyed).
    RectTransform* buttons = k.Section(stack, "Buttons", 120);
    k.Row(buttons, 36);
    k.RoundButton(buttons, "Play Button", "Play", ACCENT);
    k.RoundButton(buttons, "Pressed Button", "Pressed", ACCENT);
    k.RoundButton(buttons, "Disabled Button", "Disabled", ACCENT)->interactable = false;

    // Toggles.
    RectTransform* toggles = k.Section(stack, "Toggles", 84);
    k.Row(toggles, 40);
    for (auto [name, on] : {std::pair{"Sound", true}, std::pair{"Haptics", false}}) {
        Toggle* t = UiFactory::CreateToggle(name, toggles, name, on);
        auto* box = t->targetGraphic->gameObject().GetComponent<Image>();
        box->SetSprite(k.rounded);
        box->type = Image::Type::Sliced;
        auto* mark = t->graphic->gameObject().GetComponent<Image>();
        mark->SetSprite(k.rounded);
        mark->type = Image::Type::Sliced;
        mark->color = GREEN;
        t->gameObject().FindInChildren("Label")->GetComponent<Text>()->color = INK;
    }

    // Slider with its value.
    RectTransform* sliderRow = k.Section(stack, "Slider Row", 80);
    k.Row(sliderRow, 32);
    Slider* slider = UiFactory::CreateSlider("Volume", sliderRow, {640, 64});
    for (const char* part : {"Background", "Fill", "Handle"}) {
        auto* image = slider->gameObject().FindInChildren(part)->GetComponent<Image>();
        image->SetSprite(part == std::string("Handle") ? k.disc : k.rounded);
        image->type = part == std::string("Handle") ? Image::Type::Simple : Image::Type::Sliced;
    }
    Text* volume = k.Label(sliderRow, "Volume Value", "Volume 60%", 40, INK);
    volume->rectTransform()->SetSizeDelta({260, 64});
    slider->SetValue(0.6f);
    auto* label = slider->gameObject().AddComponent<SliderLabel>();
    label->changed = slider->onValueChanged.Subscribe([volume](float v) {
        volume->SetText("Volume " + std::to_string(static_cast<int>(std::lround(v * 100))) + "%");
    });

    // Progress: a filled sliced bar and a radial timer.
    RectTransform* progress = k.Section(stack, "Progress", 130);
    k.Row(progress, 40);
    Image* barBack = k.Panel("Progress Back", progress, PANEL);
    barBack->rectTransform()->SetSizeDelta({640, 64});
    Image* bar = UiFactory::CreateImage("Progress Fill", barBack->rectTransform(), GOLD);
    bar->rectTransform()->Stretch(6, 6, 6, 6);
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.7f);
    k.Label(barBack->rectTransform(), "Progress Text", "7/10", 40, Color::Rgb(30, 30, 30),
            TextAnchor::MiddleCenter)
        ->rectTransform()
        ->Stretch();
    Image* timerBack = UiFactory::CreateImage("Timer Back", progress, PANEL, k.ring);
    timerBack->rectTransform()->SetSizeDelta({128, 128});
    Image* timer = UiFactory::CreateImage("Timer", timerBack->rectTransform(), GREEN, k.ring);
    timer->rectTransform()->Stretch();
    timer->type = Image::Type::Filled;
    timer->fillMethod = Image::FillMethod::Radial360;
    timer->fillOrigin = 2;
    timer->SetFillAmount(0.65f);
    k.Label(timerBack->rectTransform(), "Timer Text", "0:39", 32, INK, TextAnchor::MiddleCenter)
        ->rectTransform()
        ->Stretch();

    // An item row like the level's panel: icons with counters in a horizontal scroll view.
    RectTransform* itemsSection = k.Section(stack, "Items", 236);
    ScrollRect* items = UiFactory::CreateScrollView("Item Panel", itemsSection, true, false);
    items->gameObject().GetComponent<RectTransform>()->Stretch();
    auto* itemsBack = items->gameObject().GetComponent<Image>();
    itemsBack->SetSprite(k.rounded);
    itemsBack->type = Image::Type::Sliced;
    itemsBack->color = PANEL;
    RectTransform* row = items->content.Get();
    auto* rowLayout = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    rowLayout->padding = {20, 20, 18, 18};
    rowLayout->spacing = 18;
    rowLayout->childAlignment = TextAnchor::MiddleLeft;
    row->gameObject().AddComponent<ContentSizeFitter>()->horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    const Color iconColors[] = {Color::Rgb(234, 67, 53),
                                GOLD,
                                GREEN,
                                ACCENT,
                                Color::Rgb(171, 71, 188),
                                Color::Rgb(255, 112, 67),
                                Color::Rgb(38, 198, 218),
                                Color::Rgb(141, 110, 99)};
    for (int i = 0; i < 10; ++i) {
        Image* slot = k.Panel("Slot " + std::to_string(i), row,
                              i == 2 ? Color::Rgb(46, 125, 50) : Color::Rgb(70, 78, 96));
        slot->rectTransform()->SetSizeDelta({170, 200});
        Image* icon = UiFactory::CreateImage("Icon", slot->rectTransform(), iconColors[i % 8], k.disc);
        icon->rectTransform()->Place({0.5f, 1}, {104, 104}, {0, -20}, {0.5f, 1});
        icon->raycastTarget = false;
        std::string count = i == 2 ? "✓" : std::to_string(i % 4) + "/" + std::to_string(3 + i % 3);
        Text* t = k.Label(slot->rectTransform(), "Count", count, 40, INK, TextAnchor::MiddleCenter);
        t->rectTransform()->Place({0.5f, 0}, {160, 60}, {0, 16}, {0.5f, 0});
        t->SetBold(true);
        auto* b = slot->gameObject().AddComponent<Button>();
        b->targetGraphic = slot;
    }

    // A vertical list of wrapped, accented texts.
    RectTransform* listSection = k.Section(stack, "List", 430);
    ScrollRect* list = UiFactory::CreateScrollView("Reward List", listSection, false, true);
    list->gameObject().GetComponent<RectTransform>()->Stretch();
    auto* listBack = list->gameObject().GetComponent<Image>();
    listBack->SetSprite(k.rounded);
    listBack->type = Image::Type::Sliced;
    listBack->color = PANEL;
    RectTransform* entries = list->content.Get();
    auto* listLayout = entries->gameObject().AddComponent<VerticalLayoutGroup>();
    listLayout->padding = {20, 20, 20, 20};
    listLayout->spacing = 14;
    listLayout->childControlWidth = true;
    listLayout->childControlHeight = true;
    listLayout->childForceExpandWidth = true;
    entries->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    const char* lines[] = {"Jour 1 — 100 pièces, déjà réclamées",
                           "Día 2 — Café, piñata y corazón: tres objetos escondidos en la cocina",
                           "Tag 3 — Größere Belohnung: Kompass ×2",
                           "Day 4 — Chest opens with a multiplier of ×3 when the pointer stops on gold",
                           "Dag 5 — Smörgåsbord på övervåningen",
                           "Day 6 — Magnifier",
                           "Day 7 — Grand prize"};
    int n = 0;
    for (const char* s : lines) {
        Image* entry = k.Panel("Entry " + std::to_string(n), entries, Color::Rgb(70, 78, 96));
        auto* entryLayout = entry->gameObject().AddComponent<VerticalLayoutGroup>();
        entryLayout->padding = {24, 24, 16, 16};
        entryLayout->childControlWidth = true;
        entryLayout->childControlHeight = true;
        entryLayout->childForceExpandWidth = true;
        Text* t = k.Label(entry->rectTransform(), "Text", s, 38, n == 0 ? MUTED : INK);
        (void)t;
        ++n;
    }

    // A long paragraph that wraps inside its width.
    RectTransform* paragraph = k.Section(stack, "Paragraph", 180);
    Text* para = k.Label(paragraph, "Paragraph Text",
                         "Texts wrap at word boundaries, keep accents such as é, ñ, ü and ø intact, and are "
                         "rendered once at the screen's pixel size, so they stay sharp on every phone.",
                         34, MUTED, TextAnchor::UpperLeft);
    para->rectTransform()->Stretch();

    // A faded canvas group that is not interactable.
    RectTransform* faded = k.Section(stack, "Faded", 110);
    k.Row(faded, 30);
    auto* group = faded->gameObject().AddComponent<CanvasGroup>();
    group->alpha = 0.45f;
    group->interactable = false;
    k.RoundButton(faded, "Faded Button", "Faded", GREEN);
    k.Label(faded, "Faded Text", "Canvas group: alpha 0.45", 36, INK)
        ->rectTransform()
        ->SetSizeDelta({560, 100});

    // A toast on a higher canvas, above the list, inside the safe area's bottom.
    SceneObject* toastCanvasObject = scene.CreateObject("Toast Canvas");
    toastCanvasObject->AddComponent<RectTransform>();
    auto* toastScaler = toastCanvasObject->AddComponent<CanvasScaler>();
    toastScaler->referenceResolution = {1080, 1920};
    auto* toastCanvas = toastCanvasObject->AddComponent<Canvas>();
    toastCanvas->sortingOrder = 10;
    RectTransform* toastSafe = UiFactory::CreateRect("Toast Safe Area", toastCanvas->rectTransform());
    toastSafe->SetAnchors(mn, mx);
    toastSafe->SetSizeDelta({0, 0});
    Image* toast = k.Panel("Toast", toastSafe, Color::Rgb(20, 22, 28, 235));
    toast->rectTransform()->Place({0.5f, 0}, {640, 96}, {0, 60}, {0.5f, 0});
    k.Label(toast->rectTransform(), "Toast Text", "Higher canvas: sorting order 10", 34, GOLD,
            TextAnchor::MiddleCenter)
        ->rectTransform()
        ->Stretch();

    LayoutRebuilder::ForceRebuildLayoutImmediate(stack);
}

}  // namespace engine
