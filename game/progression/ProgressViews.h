#pragma once
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace game {

class GameSaver;
class SceneLoader;

// Menu: overall progress "{completed}/{levels of theme 0 x multiplier}".
class LevelsView : public engine::Component, public engine::Injectable<LevelsView> {
  public:
    HOG_CLONEABLE(LevelsView)
    void Construct(GameSaver& saver, SceneLoader& loader) {
        _saver = &saver;
        _loader = &loader;
    }
    int _additionalMultiplier = 6;

  protected:
    void Awake() override;

  private:
    GameSaver* _saver = nullptr;
    SceneLoader* _loader = nullptr;
};

// Level: "{theme name} : Level {number}".
class LevelNameView : public engine::Component, public engine::Injectable<LevelNameView> {
  public:
    HOG_CLONEABLE(LevelNameView)
    void Construct(GameSaver& saver, SceneLoader& loader) {
        _saver = &saver;
        _loader = &loader;
    }

  protected:
    void Awake() override;

  private:
    GameSaver* _saver = nullptr;
    SceneLoader* _loader = nullptr;
};

// End screen: on to the next level of the theme, or the menu when a theme has just opened.
class ContinueButton : public engine::Component, public engine::Injectable<ContinueButton> {
  public:
    HOG_CLONEABLE(ContinueButton)
    ContinueButton() = default;
    ContinueButton(const ContinueButton& other) : engine::Component(other), _loader(other._loader) {}
    void Construct(SceneLoader& loader) { _loader = &loader; }

  protected:
    void Start() override;

  private:
    SceneLoader* _loader = nullptr;
    engine::Subscription click_;
};

class LoadMenuButton : public engine::Component, public engine::Injectable<LoadMenuButton> {
  public:
    HOG_CLONEABLE(LoadMenuButton)
    LoadMenuButton() = default;
    LoadMenuButton(const LoadMenuButton& other) : engine::Component(other), _loader(other._loader) {}
    void Construct(SceneLoader& loader) { _loader = &loader; }

  protected:
    void Start() override;

  private:
    SceneLoader* _loader = nullptr;
    engine::Subscription click_;
};

// The launch scene's decision: a first start goes straight into theme 0's level, later ones to the menu.
class InitialLaunch : public engine::Component, public engine::Injectable<InitialLaunch> {
  public:
    HOG_CLONEABLE(InitialLaunch)
    void Construct(GameSaver& saver, SceneLoader& loader) {
        _saver = &saver;
        _loader = &loader;
    }

  protected:
    void Awake() override;

  private:
    GameSaver* _saver = nullptr;
    SceneLoader* _loader = nullptr;
};

}  // namespace game
