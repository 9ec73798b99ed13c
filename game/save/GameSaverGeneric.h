#pragma once
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "game/save/GameSaverBase.h"
#include "game/save/JsonSaver.h"

namespace game {

// The store of one save record and its profiles. The record is loaded (or created and written) on
// the first access to Save() and lives until OnSavesDeleted. One store per run, owned by the app;
// main thread only.
//
// Failures of the file system never throw: they are logged with the path and the reason, the
// record stays in memory, and the next SaveChanged() writes the whole record again.
template <save_json::Record TSave, save_json::Record TProfile>
class GameSaverGeneric : public GameSaverBase {
  public:
    using ProfileMap = std::map<std::string, std::unique_ptr<TProfile>>;
    // Copies of damaged save files kept next to the save; older ones are deleted.
    static constexpr int MAX_DAMAGED_COPIES = 5;

    GameSaverGeneric(std::filesystem::path dataDir, GameSaverSettings settings, int encryptionKey)
        : GameSaverBase(std::move(dataDir), std::move(settings), encryptionKey) {
        _savesDeleted = OnSavesDeleted.Subscribe([this] { SavesDeleted(); });
    }

    // The current record, never missing. The first access loads it: OnBeforeLoadSave, read the file,
    // a fresh record written at once when nothing could be read, OnLoadedSave.
    TSave& Save() {
        if (!_save) LoadSaveFromFile();
        return *_save;
    }
    bool HasLoadedSave() const { return _save != nullptr; }

    // OnBeforeSavingSave, write the whole record, OnSavedSave. Returns false (and does not raise
    // OnSavedSave) when the file could not be written.
    bool SaveChanged() {
        OnBeforeSavingSave.Raise();
        bool saved = SaveToDisc();
        if (saved) OnSavedSave.Raise();
        return saved;
    }

    // OnBeforeSavingProfile(name), write the profile stored under the name, OnSavedProfile(name).
    bool SaveProfile(const std::string& name) {
        OnBeforeSavingProfile.Raise(name);
        bool saved = SaveProfileToDisc(name);
        if (saved) OnSavedProfile.Raise(name);
        return saved;
    }

    engine::Event<GameSaverGeneric> OnBeforeLoadSave;
    engine::Event<GameSaverGeneric> OnLoadedSave;
    engine::Event<GameSaverGeneric> OnBeforeSavingSave;
    engine::Event<GameSaverGeneric> OnSavedSave;
    engine::Event<GameSaverGeneric, const std::string&> OnBeforeSavingProfile;
    engine::Event<GameSaverGeneric, const std::string&> OnSavedProfile;

    // Profiles by name (the game keeps none).
    ProfileMap& Profiles() { return _profiles; }

    // ---- The loading sequence and the disc side ----

    void LoadSaveFromFile() {
        OnBeforeLoadSave.Raise();
        LoadSaveFromDisc();
        if (!_save) {
            _save = std::make_unique<TSave>();
            AttachHook();
            SaveToDisc();
        }
        OnLoadedSave.Raise();
    }

    void LoadSaveFromDisc() {
        const auto& settings = GetSettings();
        _save.reset();
        bool fromOverride = false;
        if constexpr (IS_DEVELOPMENT_BUILD) {
            if (auto asset = settings.template GetSaveOverride<TSave>()) {
                if (const TSave* object = asset->SaveObject()) _save = std::make_unique<TSave>(*object);
                fromOverride = true;
            }
        }
        if (!fromOverride) {
            auto result = JsonSaver::LoadFile<TSave>(SavePath(), GetEncryptionKeyWithCurrentSettings());
            _save = std::move(result.object);
            if (result.status == JsonSaver::LoadStatus::Unreadable) {
                engine::Log::Error("Cannot read save file " + result.error +
                                   "; the game goes on with a fresh record and keeps the file");
                KeepAsideBeforeTheNextWrite(KeepAside::Unreadable);
            } else if (result.status == JsonSaver::LoadStatus::Damaged) {
                KeepAsideBeforeTheNextWrite(KeepAside::Damaged);
            }
        }
        if (!_save) return;
        AttachHook();
        if constexpr (requires(TSave & s) { s.RepairAfterLoad(); }) _save->RepairAfterLoad();
        if constexpr (std::is_base_of_v<ISaveLoadReciever, TSave>) _save->OnAfterDeserialize();
    }

    bool SaveToDisc() {
        if constexpr (std::is_base_of_v<ISaveLoadReciever, TSave>) {
            if (_save) _save->OnBeforeSerialize();
        }
        const auto& settings = GetSettings();
        if constexpr (IS_DEVELOPMENT_BUILD) {
            if (auto asset = settings.template GetSaveOverride<TSave>()) {
                asset->SetSaveObject(_save.get());
                asset->SetDirty();
                return true;
            }
        }
        bool saved = MoveAsideIfDue(MAX_DAMAGED_COPIES) &&
                     JsonSaver::SaveToJson(_save.get(), SavesFullDirectory(), settings.SaveName(),
                                           GetEncryptionKeyWithCurrentSettings());
        if (saved && _lastWriteFailed) engine::Log::Info("Save file written again: " + SavePath().string());
        _lastWriteFailed = !saved;
        return saved;
    }

    bool SaveProfileToDisc(const std::string& name) {
        auto it = _profiles.find(name);
        if (it == _profiles.end()) {
            engine::Log::Error("No profile named \"" + name + "\" to save");
            return false;
        }
        TProfile* profile = it->second.get();
        if constexpr (std::is_base_of_v<ISaveLoadReciever, TProfile>) {
            if (profile) profile->OnBeforeSerialize();
        }
        const auto& settings = GetSettings();
        if constexpr (IS_DEVELOPMENT_BUILD) {
            std::shared_ptr<SaveDataAsset<TProfile>> asset;
            if (settings.template TryGetProfileOverride<TProfile>(name, asset)) {
                asset->SetSaveObject(profile);
                asset->SetDirty();
                return true;
            }
        }
        return JsonSaver::SaveToJson(profile, SavesFullDirectory(), GetProfileFileName(name),
                                     GetEncryptionKeyWithCurrentSettings());
    }

    // Reaction to OnSavesDeleted: forget the record, write every profile and the save as empty files.
    // The next access to Save() then creates and writes a fresh record.
    void SavesDeleted() {
        _save.reset();
        std::vector<std::string> names;
        for (const auto& entry : _profiles) names.push_back(entry.first);
        for (const auto& name : names) {
            _profiles[name].reset();
            SaveProfile(name);
        }
        SaveChanged();
    }

  private:
    // Sub-records that save themselves write the whole record through this store.
    void AttachHook() {
        if constexpr (requires(TSave & s) { s.SetSaveHook([] {}); })
            _save->SetSaveHook([this] { SaveChanged(); });
    }

    std::unique_ptr<TSave> _save;
    ProfileMap _profiles;
    bool _lastWriteFailed = false;
    engine::Subscription _savesDeleted;
};

}  // namespace game
