#pragma once
#include <filesystem>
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

// The part of the save store that does not depend on the save and profile types: where the files
// are, the settings and the cipher key, all fixed when the store is made.
class GameSaverBase {
  public:
#ifdef HOG_DEVELOPMENT_BUILD
    static constexpr bool IS_DEVELOPMENT_BUILD = true;
#else
    static constexpr bool IS_DEVELOPMENT_BUILD = false;
#endif

    // `dataDir` is the app's persistent data directory; `encryptionKey` the key of every read and
    // write (0: plain files), usually settings.SelectEncryptionKey(IS_DEVELOPMENT_BUILD).
    GameSaverBase(std::filesystem::path dataDir, GameSaverSettings settings, int encryptionKey);
    virtual ~GameSaverBase() = default;
    GameSaverBase(const GameSaverBase&) = delete;
    GameSaverBase& operator=(const GameSaverBase&) = delete;

    const GameSaverSettings& GetSettings() const {
        return _settings;
    }
    const std::filesystem::path& DataDir() const {
        return _dataDir;
    }
    std::filesystem::path SavesFullDirectory() const {
        return _settings.SavesFullDirectory(_dataDir);
    }
    std::filesystem::path SavePath() const {
        return _settings.SavePath(_dataDir);
    }
    std::string GetProfileFileName(const std::string& profileName) const;
    int GetEncryptionKeyWithCurrentSettings() const {
        return _encryptionKey;
    }

    // Raised by whatever deletes the save files (NotifySavesDeleted); the store forgets its record
    // and writes empty files.
    engine::Event<GameSaverBase> OnSavesDeleted;
    void NotifySavesDeleted() {
        OnSavesDeleted.Raise();
    }

  protected:
    // A save file that could not be read, or was read but is damaged, must not be written over: it is
    // moved aside, next to the save as "<name>.json.<unreadable|damaged>-<UTC date-time>", before the
    // first write. Only the newest `maxDamagedCopies` damaged copies are kept.
    enum class KeepAside { None, Unreadable, Damaged };
    void KeepAsideBeforeTheNextWrite(KeepAside kind) {
        _keepAside = kind;
    }
    // Does the move when one is due. False (logged once) when the file is there and cannot be moved:
    // then nothing may be written.
    bool MoveAsideIfDue(int maxDamagedCopies);

  private:
    KeepAside _keepAside = KeepAside::None;
    bool _moveFailureLogged = false;
    std::filesystem::path _dataDir;
    GameSaverSettings _settings;
    int _encryptionKey;
};

}  // namespace game
