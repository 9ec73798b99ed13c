#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/progression/CheckNextLevel.h"
#include "game/progression/LevelLoaderInstaller.h"
#include "game/progression/LoadingCurtain.h"
#include "game/progression/ProgressViews.h"
#include "game/progression/SceneLoader.h"
#include "game/progression/ThemeButton.h"
#include "game/progression/ThemeLevelsUnlocker.h"
#include "game/save/GameSaver.h"
#include "game/ui/tweens/CanvasGroupFadeTween.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SaveSupport.h"

using namespace game;

namespace {

namespace fs = std::filesystem;

constexpr float FADE = 2.0f;
constexpr int FADE_FRAMES = 120;  // 2 s at the fixture's 1/60 s frame; a scene requested outside a frame is
                                  // active after FADE_FRAMES + 1 frames
const char* const MENU = "Menu";
const char* const LAUNCH = "Launch";

ThemePack Theme(const std::string& name, std::vector<SceneReference> levels, int unlocksAfter = 3) {
    ThemePack theme;
    theme.Name = name;
    theme.NextThemeUnlocksAfter = unlocksAfter;
    theme.Levels = std::move(levels);
    return theme;
}

// Levels named "<prefix><i>".
std::vector<SceneReference> Levels(const std::string& prefix, int count) {
    std::vector<SceneReference> levels;
    for (int i = 0; i < count; ++i) levels.push_back(prefix + std::to_string(i));
    return levels;
}

// The app as the game builds it: the loader from its installer in the app-wide container, a curtain
// template with a 2 s canvas-group fade, and launch, menu and level scenes built from code that count
// how often each one was built.
class ProgressionTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "hog-progression-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        previousData_ = engine::Paths::DataDir();
        engine::Paths::SetDataDir(root_);
        saver = testing_support::BindPlainSaver(root_);
    }
    void TearDown() override {
        engine.reset();
        engine::Paths::SetDataDir(previousData_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // A new run of the app on a device without a save.
    void Restart() {
        engine.reset();
        std::error_code ec;
        for (auto& entry : fs::directory_iterator(root_, ec)) fs::remove_all(entry.path(), ec);
        engine = std::make_unique<engine::Engine>(platform);
        saver = testing_support::BindPlainSaver(root_);
        loads.clear();
        menuChildren.clear();
        log.Clear();
    }

    void StartApp(LevelsContainer themes) {
        auto* holder = engine->PersistentScene().CreateObject("Templates");
        holder->SetActive(false);  // originals never wake; their copies do
        engine::SceneObject* curtainTemplate = BuildCurtainTemplate(holder);
        LevelLoaderInstaller installer(themes, curtainTemplate);
        engine::DiContainer::App().Install(installer);
        loader = engine::DiContainer::App().Resolve<SceneLoader>();
        ASSERT_NE(loader, nullptr);
        buttonTemplate = BuildThemeButtonTemplate(holder);

        engine->RegisterScene(LAUNCH, [this](engine::Scene& scene) {
            ++loads[LAUNCH];
            engine::DiContainer::CreateSceneContext(scene);
            scene.CreateObject("Initial Launch")->AddComponent<InitialLaunch>();
        });
        engine->RegisterScene(themes.MainMenu, [this](engine::Scene& scene) { BuildMenu(scene); });
        for (const ThemePack& theme : themes.Themes)
            for (const SceneReference& level : theme.Levels)
                if (!level.empty())
                    engine->RegisterScene(level, [this](engine::Scene& scene) { BuildLevel(scene); });
    }

    static engine::SceneObject* BuildCurtainTemplate(engine::SceneObject* holder) {
        auto* curtain = engine::SceneObject::Create("Loading Curtain", holder);
        curtain->AddComponent<engine::RectTransform>();
        auto* group = curtain->AddComponent<engine::CanvasGroup>();
        group->alpha = 0;
        group->blocksRaycasts = false;
        auto* fade = curtain->AddComponent<CanvasGroupFadeTween>();
        fade->TargetCanvasGroup = group;
        fade->StartAlpha = 0;
        fade->EndAlpha = 1;
        fade->SetDuration(FADE);
        fade->SetIgnoreTimeScale(true);  // as the game's curtain: it covers loads in paused time too
        auto* component = curtain->AddComponent<LoadingCurtain>();
        component->_tween = fade;
        component->_group = group;
        return curtain;
    }

    static ThemeButton* BuildThemeButtonTemplate(engine::SceneObject* holder) {
        auto* root = engine::SceneObject::Create("Theme Button", holder);
        auto* rt = root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Button>();
        auto* header = engine::UiFactory::CreateText("Header", rt, "Theme");
        auto* level = engine::UiFactory::CreateText("Level", rt, "Episode ?");
        auto* locked = engine::UiFactory::CreateRect("Locked", rt);
        auto* button = root->AddComponent<ThemeButton>();
        button->_header = header;
        button->_levelNum = level;
        button->_lockedObjects.emplace_back(&locked->gameObject());
        return button;
    }

    void BuildMenu(engine::Scene& scene) {
        ++loads[MENU];
        engine::DiContainer::CreateSceneContext(scene);
        auto* canvas = engine::UiFactory::CreateCanvas("Menu Canvas");
        progress = engine::UiFactory::CreateText("Levels", canvas->rectTransform(), "");
        progress->gameObject().AddComponent<LevelsView>();
        themesParent = &engine::UiFactory::CreateRect("Themes", canvas->rectTransform())->gameObject();
        for (const std::string& name : menuChildren) engine::UiFactory::CreateRect(name, themesParent.Get());
        unlocker = scene.CreateObject("Unlocker")->AddComponent<ThemeLevelsUnlocker>();
        unlocker->_parent = themesParent;
        unlocker->_template = buttonTemplate;
    }

    void BuildLevel(engine::Scene& scene) {
        ++loads[scene.name()];
        engine::DiContainer::CreateSceneContext(scene);
        auto* canvas = engine::UiFactory::CreateCanvas("Level Canvas");
        title = engine::UiFactory::CreateText("Title", canvas->rectTransform(), "");
        title->gameObject().AddComponent<LevelNameView>();
        continueButton = engine::UiFactory::CreateButton("Continue", canvas->rectTransform(), "Continue");
        continueButton->gameObject().AddComponent<ContinueButton>();
        menuButton = engine::UiFactory::CreateButton("To Menu", canvas->rectTransform(), "Menu");
        menuButton->gameObject().AddComponent<LoadMenuButton>();
    }

    // Frames until the scene is the active one (-1 when it is not within `limit`).
    int FramesUntilActive(const std::string& scene, int limit = 600) {
        for (int frames = 0; frames <= limit; ++frames) {
            if (engine->ActiveSceneName() == scene) return frames;
            Step();
        }
        return -1;
    }

    int TotalLoads() const {
        int total = 0;
        for (auto& [name, count] : loads) total += count;
        return total;
    }

    // What a new start would read from the save file.
    SaveGame SavedOnDisc() const { return testing_support::MakePlainSaver(root_)->Save(); }
    // A new start of the app over the same files: a new store reads the save, and the loader (which
    // lives for the run) takes it. The old store stays alive until the test ends.
    void NewStart() {
        retired.push_back(std::move(saver));
        saver = testing_support::BindPlainSaver(root_);
        loader->Construct(*saver);
    }

    std::unique_ptr<GameSaver> saver;
    std::vector<std::unique_ptr<GameSaver>> retired;
    SceneLoader* loader = nullptr;
    ThemeButton* buttonTemplate = nullptr;
    std::map<std::string, int> loads;
    std::vector<std::string> menuChildren;
    engine::Ref<engine::Text> progress, title;
    engine::Ref<engine::SceneObject> themesParent;
    engine::Ref<ThemeLevelsUnlocker> unlocker;
    engine::Ref<engine::Button> continueButton, menuButton;
    engine::LogCapture log;
    fs::path root_, previousData_;
};

LevelsContainer FiveLevels() {
    LevelsContainer c;
    c.MainMenu = MENU;
    c.Themes = {Theme("Forest", Levels("F", 5)), Theme("Harbour", Levels("H", 4))};
    return c;
}

// ---- the level to play next

TEST_F(ProgressionTest, LevelChoiceWrapsAndRepairsTheSave) {
    struct Case {
        const char* name;
        std::vector<SceneReference> levels;
        int levelIndex;
        SceneReference expected;
        int indexAfter;     // LevelIndex after the choice
        const char* title;  // the level's title once loaded (null: not checked)
    };
    const Case cases[] = {
        {"second round", Levels("F", 5), 7, "F2", 7, "Forest : Level 8"},
        {"last level", Levels("F", 5), 4, "F4", 4, "Forest : Level 5"},
        {"first of the second round", Levels("F", 5), 5, "F0", 5, "Forest : Level 6"},
        {"damaged negative index", Levels("F", 5), -3, "F2", -3, nullptr},
        {"damaged large negative index", Levels("F", 5), -10, "F0", -10, nullptr},
        {"empty scene path", {"F0", "", "F2"}, 4, "F0", 0, "Forest : Level 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        LevelsContainer themes;
        themes.MainMenu = MENU;
        themes.Themes = {Theme("Forest", c.levels)};
        StartApp(themes);
        saver->Save().LevelData.resize(1);
        saver->Save().LevelData[0].LevelIndex = c.levelIndex;
        // A negative index stays in memory only: reading the file would clamp it.
        if (c.levelIndex >= 0) saver->SaveChanged();

        EXPECT_EQ(loader->GetCurrentLevel(0), c.expected);
        EXPECT_EQ(saver->Save().LevelData[0].LevelIndex, c.indexAfter);
        if (c.indexAfter != c.levelIndex) {
            EXPECT_EQ(SavedOnDisc().LevelData[0].LevelIndex, c.indexAfter);
        }
        if (!c.title) continue;
        loader->LoadLevel(0);
        ASSERT_EQ(FramesUntilActive(c.expected), FADE_FRAMES + 1);
        EXPECT_EQ(title->text(), c.title);
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
}

// ---- where continue leads

TEST_F(ProgressionTest, ContinueGoesToTheMenuOnlyWhenTheNextThemeHasJustOpened) {
    struct Case {
        int completedBefore;  // levels of theme 0 done before this one
        SceneReference expected;
    };
    const Case cases[] = {
        {1, "F2"},
        {2, MENU},  // the third level opens theme 1
        {3, "F4"},  // the fourth goes on in the theme
        {4, "F0"},  // and the levels start over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completedBefore);
        Restart();
        StartApp(FiveLevels());
        saver->Save().LevelData.resize(2);
        saver->Save().LevelData[0].LevelIndex = c.completedBefore;
        loader->CurrentTheme = 0;
        engine->LoadSceneNow(loader->GetCurrentLevel(0));
        Step();                   // the buttons take their clicks on their first frame
        saver->CompleteLevel(0);  // what the level's end does
        continueButton->Click();
        ASSERT_EQ(FramesUntilActive(c.expected), FADE_FRAMES + 1);
        if (c.expected == MENU) {
            Step();
            ASSERT_EQ(unlocker->Views().size(), 2u);
            EXPECT_TRUE(unlocker->Views()[1]->IsOpen()) << "the menu shows the theme just opened";
        }
        EXPECT_EQ(TotalLoads(), 2);
    }
}

TEST_F(ProgressionTest, NextLevelCheckAsksForTheMenuExactlyWhenTheCountMatches) {
    LevelsContainer themes = FiveLevels();
    CheckNextLevel check(&themes);
    check.Construct(*saver);
    const std::pair<int, SceneReference> cases[] = {{2, "next"}, {3, MENU}, {4, "next"}, {6, "next"}};
    for (auto& [levelIndex, expected] : cases) {
        saver->Save().LevelData.assign(2, LevelSaveData{});
        saver->Save().LevelData[0].LevelIndex = levelIndex;
        EXPECT_EQ(check.GetNextLevel(0, "next"), expected) << levelIndex;
        // The count of another theme does not matter.
        EXPECT_EQ(check.GetNextLevel(1, "next"), "next") << levelIndex;
    }
}

// ---- the menu: open and locked themes, overall progress

TEST_F(ProgressionTest, MenuOpensThemesByThePreviousThemesProgress) {
    struct Case {
        std::vector<int> levelIndex;  // per theme
        std::vector<bool> open;
        const char* progressText;
    };
    const Case cases[] = {
        {{}, {true, false, false}, "0/30"},  // fresh save: the entries are made by the menu
        {{2, 0, 0}, {true, false, false}, "2/30"}, {{3, 0, 0}, {true, true, false}, "3/30"},
        {{0, 3, 0}, {true, false, true}, "3/30"},  // theme 2 follows theme 1 alone
        {{1, 7, 2}, {true, false, true}, "10/30"}, {{4, 2, 9}, {true, true, false}, "15/30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.levelIndex));
        Restart();
        LevelsContainer themes = FiveLevels();
        themes.Themes.push_back(Theme("Desert", Levels("D", 3)));
        StartApp(themes);
        for (std::size_t t = 0; t < c.levelIndex.size(); ++t) {
            saver->Save().LevelData.resize(c.levelIndex.size());
            saver->Save().LevelData[t].LevelIndex = c.levelIndex[t];
        }
        engine->LoadSceneNow(MENU);
        Step();
        EXPECT_EQ(progress->text(), c.progressText);
        const auto& views = unlocker->Views();
        ASSERT_EQ(views.size(), 3u);
        ASSERT_GE(saver->Save().LevelData.size(), 3u) << "every theme has its entry";
        for (int t = 0; t < 3; ++t) {
            ThemeButton* view = views[t].Get();
            ASSERT_NE(view, nullptr);
            ASSERT_NE(view->Button(), nullptr);
            int index = saver->Save().LevelData[t].LevelIndex;
            std::string episode = "Episode " + std::to_string(c.open[t] ? index + 1 : 1);
            EXPECT_EQ(view->IsOpen(), c.open[t]) << t;
            EXPECT_EQ(view->Button()->interactable, c.open[t]) << t;
            EXPECT_EQ(view->_levelNum->text(), episode) << t;
            EXPECT_EQ(view->_header->text(), themes.Themes[t].Name) << t;
            EXPECT_EQ(view->_lockedObjects[0]->activeSelf(), !c.open[t]) << t;
        }
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
}

TEST_F(ProgressionTest, ThemeButtonStartsItsThemeAndALockedOneDoesNothing) {
    LevelsContainer themes = FiveLevels();
    themes.Themes.push_back(Theme("Desert", Levels("D", 3)));
    StartApp(themes);
    saver->Save().LevelData.resize(3);
    saver->Save().LevelData[0].LevelIndex = 3;
    saver->Save().LevelData[1].LevelIndex = 2;
    engine->LoadSceneNow(MENU);
    Step();
    ThemeButton* open = unlocker->Views()[1].Get();
    ThemeButton* locked = unlocker->Views()[2].Get();
    ASSERT_TRUE(open->IsOpen());
    ASSERT_FALSE(locked->IsOpen());

    locked->Button()->Click();
    locked->Button()->interactable = true;  // even an enabled locked button has no listener
    locked->Button()->Click();
    EXPECT_FALSE(loader->Curtain()->IsShown());
    StepSeconds(2 * FADE);
    EXPECT_EQ(engine->ActiveSceneName(), MENU);
    EXPECT_EQ(loader->CurrentTheme, 0);
    EXPECT_EQ(TotalLoads(), 1);

    open->Button()->Click();
    EXPECT_TRUE(loader->Curtain()->IsShown());
    EXPECT_EQ(loader->CurrentTheme, 1);
    EXPECT_EQ(FramesUntilActive("H2"), FADE_FRAMES + 1);
    EXPECT_EQ(title->text(), "Harbour : Level 3");
    EXPECT_EQ(TotalLoads(), 2);
}

TEST_F(ProgressionTest, ThemeButtonsKeepTheirOrderBeforeATrailingChild) {
    struct Case {
        std::vector<std::string> existing;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{}, {"Forest", "Harbour", "Desert"}},
        {{"Footer"}, {"Forest", "Harbour", "Desert", "Footer"}},
        {{"Header", "Footer"}, {"Header", "Forest", "Harbour", "Desert", "Footer"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.existing));
        Restart();
        LevelsContainer themes = FiveLevels();
        themes.Themes.push_back(Theme("Desert", Levels("D", 3)));
        StartApp(themes);
        menuChildren = c.existing;
        engine->LoadSceneNow(MENU);
        Step();
        std::vector<std::string> order;
        engine::Transform& parent = themesParent->transform();
        for (int i = 0; i < parent.childCount(); ++i) {
            engine::SceneObject& child = parent.GetChild(i)->gameObject();
            auto* button = child.GetComponent<ThemeButton>();
            order.push_back(button ? button->_header->text() : child.name);
        }
        EXPECT_EQ(order, c.expected);
    }
}

// ---- the loader

TEST_F(ProgressionTest, CurtainCoversTheLoadAndSurvivesTheSceneChange) {
    StartApp(FiveLevels());
    engine->LoadSceneNow(MENU);
    LoadingCurtain* curtain = loader->Curtain();
    ASSERT_NE(curtain, nullptr);
    engine::Ref<LoadingCurtain> alive = curtain;
    auto* group = curtain->_group.Get();
    EXPECT_FALSE(curtain->IsShown());

    loader->LoadLevel(1);
    EXPECT_TRUE(curtain->IsShown());
    EXPECT_TRUE(group->blocksRaycasts);
    // The fade ends on frame 120 and asks for the scene, which the engine builds at the end of the
    // next frame; the frame after that hides the curtain.
    Step(FADE_FRAMES);
    EXPECT_EQ(engine->ActiveSceneName(), MENU);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Step();
    EXPECT_EQ(engine->ActiveSceneName(), "H0");
    ASSERT_TRUE(alive) << "the curtain copy went with the old scene";
    EXPECT_EQ(curtain->gameObject().scene(), &engine->PersistentScene());
    EXPECT_TRUE(curtain->IsShown());
    Step();
    EXPECT_FALSE(curtain->IsShown());
    EXPECT_FALSE(group->blocksRaycasts);
    StepSeconds(FADE);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(loader->CurrentTheme, 1);
    EXPECT_EQ(TotalLoads(), 2);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(ProgressionTest, ASecondRequestReplacesTheFirst) {
    struct Case {
        const char* name;
        int secondAtFrame;
        int firstLoads;  // a load the engine has already started is not stopped
    };
    const Case cases[] = {
        {"during the fade", FADE_FRAMES / 2, 0},
        {"on the last frame of the fade", FADE_FRAMES - 1, 0},
        {"while the engine loads", FADE_FRAMES, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        StartApp(FiveLevels());
        engine->LoadSceneNow(MENU);
        loader->LoadLevel(0);
        Step(c.secondAtFrame);
        loader->LoadLevel(1);
        EXPECT_EQ(loader->CurrentTheme, 1);
        // The second request has its own full fade.
        Step(FADE_FRAMES);
        EXPECT_NE(engine->ActiveSceneName(), "H0");
        Step();
        EXPECT_EQ(engine->ActiveSceneName(), "H0");
        StepSeconds(2 * FADE);
        EXPECT_EQ(engine->ActiveSceneName(), "H0");
        EXPECT_EQ(loads["F0"], c.firstLoads);
        EXPECT_EQ(loads["H0"], 1);
        EXPECT_FALSE(loader->Curtain()->IsShown());
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
}

// A request while the curtain fades (a double tap on a theme button, or a request for the scene on
// screen) takes the curtain on from where it is: it never steps back against its way.
TEST_F(ProgressionTest, ARequestDuringTheFadeTakesTheCurtainOnFromWhereItIs) {
    struct Case {
        const char* name;
        std::function<void(SceneLoader&)> second;
        bool showing;  // where the second request sends the curtain
        SceneReference ends;
    };
    const Case cases[] = {
        {"another level", [](SceneLoader& l) { l.LoadLevel(1); }, true, "H0"},
        {"the same level again", [](SceneLoader& l) { l.LoadLevel(0); }, true, "F0"},
        {"the scene on screen", [](SceneLoader& l) { l.LoadMenu(); }, false, MENU},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        StartApp(FiveLevels());
        engine->LoadSceneNow(MENU);
        const engine::CanvasGroup* group = loader->Curtain()->_group.Get();
        loader->LoadLevel(0);
        Step(FADE_FRAMES / 2);
        const float half = group->alpha;
        ASSERT_GT(half, 0.2f);
        ASSERT_LT(half, 0.8f);
        c.second(*loader);
        float previous = half, largestStep = 0;
        for (int frame = 0; frame < FADE_FRAMES && engine->ActiveSceneName() == MENU; ++frame) {
            Step();
            float step = group->alpha - previous;
            largestStep = std::max(largestStep, std::fabs(step));
            if (c.showing)
                EXPECT_GE(step, 0.0f) << "frame " << frame;
            else
                EXPECT_LE(step, 0.0f) << "frame " << frame;
            previous = group->alpha;
        }
        EXPECT_LT(largestStep, 4.0f / FADE_FRAMES);
        EXPECT_FLOAT_EQ(previous, c.showing ? 1.0f : 0.0f);
        EXPECT_EQ(FramesUntilActive(c.ends), c.showing ? 1 : 0);
    }
}

// Windows pause game time while they are open; a load asked for then still goes through, at the
// curtain's own pace.
TEST_F(ProgressionTest, LoadsRunInRealTimeWhileGameTimeIsPaused) {
    StartApp(FiveLevels());
    engine->LoadSceneNow(MENU);
    engine::Time::SetTimeScale(0);
    loader->LoadLevel(1);
    EXPECT_EQ(FramesUntilActive("H0"), FADE_FRAMES + 1);
    Step();
    EXPECT_FALSE(loader->Curtain()->IsShown());
    StepSeconds(FADE);
    EXPECT_FLOAT_EQ(loader->Curtain()->_group->alpha, 0.0f);
    engine::Time::SetTimeScale(1);
}

TEST_F(ProgressionTest, RequestForTheActiveSceneLoadsNothing) {
    struct Case {
        const char* name;
        SceneReference active;
        std::function<void(SceneLoader&)> request;
    };
    const Case cases[] = {
        {"menu from the menu", MENU, [](SceneLoader& l) { l.LoadMenu(); }},
        {"theme button for the level on screen", "F0", [](SceneLoader& l) { l.LoadLevel(0); }},
        {"by name", "H0", [](SceneLoader& l) { l.Load("H0"); }},
        // Asked for while another load fades in: the curtain must not stay over the screen.
        {"after another request", MENU,
         [](SceneLoader& l) {
             l.LoadLevel(0);
             l.LoadMenu();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        StartApp(FiveLevels());
        engine->LoadSceneNow(c.active);
        c.request(*loader);
        StepSeconds(2 * FADE);
        EXPECT_EQ(engine->ActiveSceneName(), c.active);
        EXPECT_EQ(TotalLoads(), 1);
        EXPECT_FALSE(loader->Curtain()->IsShown());
        EXPECT_FALSE(loader->Curtain()->_group->blocksRaycasts);
    }
    int called = 0;
    loader->Load(engine->ActiveSceneName(), [&] { ++called; });
    EXPECT_EQ(called, 1) << "the load action runs at once for the active scene";
}

TEST_F(ProgressionTest, ContinueReplaysTheOnlyLevelOfATheme) {
    LevelsContainer themes;
    themes.MainMenu = MENU;
    themes.Themes = {Theme("Solo", {"S0"})};
    StartApp(themes);
    engine->LoadSceneNow(LAUNCH);  // first start: straight into the level
    ASSERT_EQ(FramesUntilActive("S0"), FADE_FRAMES + 1);
    for (int round = 1; round <= 2; ++round) {
        Step();
        saver->CompleteLevel(0);
        continueButton->Click();
        EXPECT_TRUE(loader->Curtain()->IsShown());
        StepSeconds(FADE + 0.1f);
        EXPECT_EQ(loads["S0"], round + 1);
        EXPECT_EQ(title->text(), "Solo : Level " + std::to_string(round + 1));
    }
    // The third one opens the next theme: the menu.
    Step();
    saver->CompleteLevel(0);
    continueButton->Click();
    EXPECT_EQ(FramesUntilActive(MENU), FADE_FRAMES + 1);
}

TEST_F(ProgressionTest, DisposeCancelsTheLoadInProgress) {
    StartApp(FiveLevels());
    engine->LoadSceneNow(MENU);
    loader->LoadLevel(0);
    StepSeconds(FADE / 2);
    loader->Dispose();
    StepSeconds(2 * FADE);
    EXPECT_EQ(engine->ActiveSceneName(), MENU);
    EXPECT_EQ(TotalLoads(), 1);
}

// ---- the launch decision

TEST_F(ProgressionTest, FirstStartGoesToTheLevelAndLaterStartsToTheMenu) {
    StartApp(FiveLevels());
    saver->Save().LevelData.resize(1);
    saver->Save().LevelData[0].LevelIndex = 2;  // a save made before the first-start flag existed
    saver->SaveChanged();
    const SceneReference expected[] = {"F2", MENU, MENU};
    for (const SceneReference& scene : expected) {
        SCOPED_TRACE(scene);
        NewStart();
        loader->CurrentTheme = 1;
        engine->LoadSceneNow(LAUNCH);
        EXPECT_EQ(FramesUntilActive(scene), FADE_FRAMES + 1);
        EXPECT_FALSE(SavedOnDisc().IsFirstLaunch);
        EXPECT_EQ(loader->CurrentTheme, scene == MENU ? 1 : 0);
        StepSeconds(FADE);
    }
    EXPECT_EQ(loads["F2"], 1);
    EXPECT_EQ(loads[MENU], 2);
}

TEST_F(ProgressionTest, MenuButtonReturnsToTheMenu) {
    StartApp(FiveLevels());
    engine->LoadSceneNow("H2");
    Step();
    menuButton->Click();
    EXPECT_EQ(FramesUntilActive(MENU), FADE_FRAMES + 1);
}

}  // namespace
