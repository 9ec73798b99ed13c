#pragma once
// A level scene reduced to what the item panel needs: the level's bindings, a camera, the HUD built by
// BuildLevelHud on a scaled overlay canvas, hidden objects of a few kinds, and a registration made when
// created (after the HUD, as the level initializer does).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/level/flow/LevelInstaller.h"
#include "game/level/items/CollectableObjectsList.h"
#include "game/level/panel/CollectableMoveHandler.h"
#include "game/level/panel/CollectableObjectUI.h"
#include "game/level/panel/CollectableObjectsListUI.h"
#include "game/level/panel/IMagnetCollector.h"
#include "game/level/panel/PanelBuilder.h"
#include "tests/game/level/LevelTestSupport.h"

namespace panel_test {

using namespace level_test;

// Registers the scene's objects when created, like the level initializer.
class Registrar : public engine::Component, public engine::Injectable<Registrar> {
  public:
    void Construct(game::CollectableObjectsList& list) { _list = &list; }
    std::vector<game::CollectableObject*> objects;

  protected:
    void Awake() override {
        if (_list) _list->Initialize(objects, std::make_shared<game::LevelCollectables>());
    }

  private:
    game::CollectableObjectsList* _list = nullptr;
};

class FakeMagnet : public game::IMagnetCollector {
  public:
    bool Collecting() const override { return collecting; }
    bool collecting = false;
};

struct KindSpec {
    std::string name;
    int count;
};

class PanelFixture : public LevelFixture {
  protected:
    static constexpr const char* SCENE = "Levels/Panel";

    // Builds and loads the scene: one kind per entry with `count` objects each (ids "<kind><i>"), the
    // listed ids saved as collected. Steps one frame so the panel has built its row.
    void Load(const std::vector<KindSpec>& specs, const std::vector<std::string>& saved = {},
              engine::Vec2 screen = {720, 1280}) {
        platform.SetScreenSize(screen);
        SavedIds() = saved;
        kinds.clear();
        for (const auto& s : specs) kinds.push_back(MakeKind(s.name));
        engine->RegisterScene(SCENE, [this, specs](engine::Scene& scene) { Build(scene, specs); });
        engine->LoadSceneNow(SCENE);
        Step();
    }

    void Build(engine::Scene& scene, const std::vector<KindSpec>& specs) {
        game::LevelInstaller installer;
        engine::DiContainer& ctx = engine::DiContainer::CreateSceneContext(scene);
        ctx.BindInterfacesTo<RecordingCompletion, game::ILevelCompletionHandler>().FromInstance(completion);
        if (bindMagnet) ctx.BindInterfacesTo<FakeMagnet, game::IMagnetCollector>().FromInstance(magnet);
        ctx.Install(installer);

        engine::SceneObject* root = scene.CreateObject("Level");
        root->SetActive(false);
        engine::SceneObject* camObject = engine::SceneObject::Create("Main Camera", root);
        camObject->transform().SetPosition({0, 0, -10});
        camera = camObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 8;

        engine::SceneObject* canvasObject = engine::SceneObject::Create("Level Canvas", root);
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>()->sortingOrder = 10;
        canvasObject->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
        hud = game::BuildLevelHud(*canvasObject->GetComponent<engine::RectTransform>());

        engine::SceneObject* map = engine::SceneObject::Create("Map", root);
        objects.clear();
        int n = 0;
        for (std::size_t k = 0; k < specs.size(); ++k)
            for (int i = 0; i < specs[k].count; ++i, ++n) {
                engine::Vec3 position{-3.0f + 0.75f * static_cast<float>(n % 9),
                                      3.0f - 1.5f * static_cast<float>(n / 9), 0};
                objects.push_back(MakeObject(specs[k].name + std::to_string(i), kinds[k], position, map));
            }
        auto* registrar = engine::SceneObject::Create("Level Flow", root)->AddComponent<Registrar>();
        registrar->objects = objects;

        ctx.InjectHierarchy(*root);
        registry = ctx.Resolve<game::CollectableObjectsList>();
        handler = ctx.Resolve<game::CollectableMoveHandler>();
        root->SetActive(true);
    }

    game::CollectableObject* Object(const std::string& id) const {
        for (auto* o : objects)
            if (o->Id() == id) return o;
        ADD_FAILURE() << "no object " << id;
        return nullptr;
    }
    game::CollectableObjectUI* Slot(const std::string& kind) const {
        for (auto* s : hud.panel->Items())
            if (s->Sprite() && s->Sprite()->name == kind) return s;
        ADD_FAILURE() << "no slot " << kind;
        return nullptr;
    }
    // Kind names of the slots in row order.
    std::vector<std::string> Row() const {
        std::vector<std::pair<int, std::string>> order;
        for (auto* s : hud.panel->Items())
            order.emplace_back(s->transform().GetSiblingIndex(), s->Sprite()->name);
        std::sort(order.begin(), order.end());
        std::vector<std::string> names;
        for (auto& [index, name] : order) names.push_back(name);
        return names;
    }
    float ScrollPosition() const { return hud.scroll->horizontalNormalizedPosition(); }
    engine::Vec2 ToScreen(engine::Vec3 world) const {
        engine::Vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    RecordingCompletion completion;
    FakeMagnet magnet;
    bool bindMagnet = false;
    std::vector<game::CollectableContentPtr> kinds;
    std::vector<game::CollectableObject*> objects;
    game::LevelHud hud;
    engine::Camera* camera = nullptr;
    game::CollectableObjectsList* registry = nullptr;
    game::CollectableMoveHandler* handler = nullptr;
};

}  // namespace panel_test
