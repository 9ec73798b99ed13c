#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

class TextFixture : public ui_test::UiFixture {
  protected:
    // Headless text measures 0.55 x size per character (UTF-8 characters, not bytes), 1.2 x size per line.
    Text* Label(const std::string& s, float width, int size = 20) {
        Canvas* canvas = MakeCanvas("Canvas");
        Text* t = UiFactory::CreateText("Label", Root(canvas), s, size);
        t->rectTransform()->Place({0.5f, 0.5f}, {width, 100});
        return t;
    }
};

TEST_F(TextFixture, ALongLabelWrapsAtWordsWithinItsWidth) {
    const std::string label = "Collect every hidden object before the night falls over the old harbour";
    Text* t = Label(label, 300);  // 11 px per character: 27 characters per line
    Vec2 unwrapped = t->MeasureUnwrapped();
    EXPECT_FLOAT_EQ(unwrapped.x, label.size() * 11.0f);
    EXPECT_FLOAT_EQ(unwrapped.y, 24);

    const auto& lines = t->lines();
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (auto& line : lines) {
        EXPECT_LE(line.size() * 11.0f, 300.5f) << line;
        EXPECT_NE(line.front(), ' ') << "a line must not start with the space it broke at";
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, label);
    EXPECT_FLOAT_EQ(t->MeasureWrapped(300).y, 24.0f * lines.size());
    EXPECT_FLOAT_EQ(t->PreferredSize(1), 24.0f * lines.size());
    // Overflow: one line, however long.
    t->SetHorizontalOverflow(Text::Overflow::Overflow);
    EXPECT_EQ(t->lines().size(), 1u);
}

TEST_F(TextFixture, AccentedLettersCountAsOneCharacterAndAreNeverSplit) {
    // 12 characters, 16 bytes; no spaces, so the word breaks between letters.
    const std::string word = "éèêëàâäôöûüç";
    Text* t = Label(word, 5 * 11);
    EXPECT_FLOAT_EQ(t->MeasureUnwrapped().x, 12 * 11.0f);
    std::string joined;
    for (auto& line : t->lines()) {
        ASSERT_FALSE(line.empty());
        // Every line is valid UTF-8: it starts on a lead byte and ends after a whole character.
        EXPECT_NE(static_cast<unsigned char>(line.front()) & 0xC0, 0x80);
        joined += line;
    }
    EXPECT_EQ(joined, word);
    EXPECT_EQ(t->lines().size(), 3u);  // 5 + 5 + 2
    // Explicit line breaks.
    t->SetText("Niveau 12\nTerminé");
    t->SetHorizontalOverflow(Text::Overflow::Overflow);
    EXPECT_EQ(t->lines(), (std::vector<std::string>{"Niveau 12", "Terminé"}));
    EXPECT_FLOAT_EQ(t->MeasureUnwrapped().x, 9 * 11.0f);
}

using TextRendering = ui_test::RenderFixture;

TEST_F(TextRendering, RendersOncePerChangeOfTextOrSizeNotPerFrameOrColour) {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");  // 1080 layout on 720: scale 2/3
    Text* t = UiFactory::CreateText("Coins", canvas->rectTransform(), "120", 40);
    t->rectTransform()->SetSizeDelta({400, 100});
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(t->renderCount(), 1);
    t->color = Color::Rgb(255, 0, 0);
    Frame();
    EXPECT_EQ(t->renderCount(), 1);
    t->SetText("125");
    Frame();
    Frame();
    EXPECT_EQ(t->renderCount(), 2);
    t->SetFontSize(50);
    Frame();
    EXPECT_EQ(t->renderCount(), 3);
    EXPECT_EQ(recorder.textRenders, 3);
    // Rendered at the on-screen pixel size (50 x 2/3 = 33 px) and drawn one texture pixel per screen pixel.
    ASSERT_EQ(recorder.draws.size(), 1u);
    const auto& d = recorder.draws.back();
    EXPECT_FLOAT_EQ(d.size.y, static_cast<int>(33 * 1.2f));
    EXPECT_FLOAT_EQ(d.size.x, static_cast<int>(3 * 33 * 0.55f));
    EXPECT_EQ(d.color, Color::Rgb(255, 0, 0));
}

}  // namespace
