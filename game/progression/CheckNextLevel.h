#pragma once
#include "game/progression/LevelsContainer.h"

namespace game {

class GameSaver;

// Where "continue" leads after a level: the menu when this level has just opened the next theme,
// the given next level otherwise.
class CheckNextLevel {
  public:
    explicit CheckNextLevel(const LevelsContainer* container) : _container(container) {}
    void Construct(GameSaver& saver) { _saver = &saver; }
    SceneReference GetNextLevel(int theme, const SceneReference& nextScene) const;

  private:
    const LevelsContainer* _container;
    GameSaver* _saver = nullptr;
};

}  // namespace game
