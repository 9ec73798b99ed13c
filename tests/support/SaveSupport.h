#pragma once
// A save store for tests: plain files (readable in a failure message) in any kind of build, over a
// directory the test owns, bound in the current engine's app-wide container as the game binds it.
#include <filesystem>
#include <memory>

#include "engine/di/DiContainer.h"
#include "game/save/GameSaver.h"

namespace testing_support {

inline game::GameSaverSettings PlainSaveSettings() {
    game::GameSaverSettings settings;
    settings._encryptInDevBuilds = false;
    settings._encryptInRelease = false;
    return settings;
}

inline std::unique_ptr<game::GameSaver> MakePlainSaver(const std::filesystem::path& dataDir) {
    return std::make_unique<game::GameSaver>(dataDir, PlainSaveSettings(), 0);
}

// Makes a store over `dataDir` (reading what an earlier store wrote there) and binds it in the app
// container of the current engine, replacing any store bound before.
inline std::unique_ptr<game::GameSaver> BindPlainSaver(const std::filesystem::path& dataDir) {
    auto saver = MakePlainSaver(dataDir);
    engine::DiContainer::App().Bind<game::GameSaver>().FromInstance(*saver);
    return saver;
}

}  // namespace testing_support
