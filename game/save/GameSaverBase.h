#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/save/GameSaverSettings.h"

namespace game {

// Optional interface of a save or profile type, called around writing and after reading.
class ISaveLoadReciever {
  public:
    virtual ~ISaveLoadReciever() = default;
    virtual void OnBeforeSerialize() = 0;
    virtual void OnAfterDeserialize() = 0;
};

// The part of the save store that does not depend on the save and profile types.
class GameSaverBase {
  public:
#ifdef HOG_DEVELOPMENT_BUILD
    static constexpr bool IS_DEVELOPMENT_BUILD = true;
#else
    static constexpr bool IS_DEVELOPMENT_BUILD = false;
#endif

    // The settings in use: on first call the configuration asset "GameSaverSettings", or the
    // construction defaults when there is none; kept for the rest of the run.
    static const GameSaverSettings& GetSettings();
    // Replaces the settings in use (tests, tools). ResetSettings() makes the next call load them again.
    static void UseSettings(const GameSaverSettings& settings);
    static void ResetSettings();

    static std::string GetProfileFileName(const std::string& profileName);

    // Raised by whatever deletes the save files; the store forgets its record and writes empty files.
    static inline engine::Event<> OnSavesDeleted;

  protected:
    static inline std::shared_ptr<const GameSaverSettings> _settings;
};

}  // namespace game
