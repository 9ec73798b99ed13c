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

// The static store of one save record and its profiles. The record is loaded (or created and
// written) on the first access to Save() and lives until OnSavesDeleted. Main thread only.
//
// Failures of the file system never throw: they are logged with the path and the reason, the
// record stays in memory, and the next SaveChanged() writes the whole record again.
template <save_json::Record TSave, save_json::Record TProfile>
class GameSaverGeneric : public GameSaverBase {
  public:
    using ProfileMap = std::map<std::string, std::unique_ptr<TProfile>>;

    // The current record, never missing. The first access loads it: OnBeforeLoadSave, read the file,
    // a fresh record written at once when nothing could be read, OnLoadedSave.
    static TSave& Save() {
        EnsureClassUsed();
        if (!s_save) LoadSaveFromFile();
        return *s_save;
    }
    static bool HasLoadedSave() { return s_save != nullptr; }

    // OnBeforeSavingSave, write the whole record, OnSavedSave. Returns false (and does not raise
    // OnSavedSave) when the file could not be written.
    static bool SaveChanged() {
        EnsureClassUsed();
        OnBeforeSavingSave.Invoke();
        bool saved = SaveToDisc();
        if (saved) OnSavedSave.Invoke();
        return saved;
    }

    // OnBeforeSavingProfile(name), write the profile stored under the name, OnSavedProfile(name).
    static bool SaveProfile(const std::string& name) {
        EnsureClassUsed();
        OnBeforeSavingProfile.Invoke(name);
        bool saved = SaveProfileToDisc(name);
        if (saved) OnSavedProfile.Invoke(name);
        return saved;
    }

    static inline engine::Event<> OnBeforeLoadSave;
    static inline engine::Event<> OnLoadedSave;
    static inline engine::Event<> OnBeforeSavingSave;
    static inline engine::Event<> OnSavedSave;
    static inline engine::Event<const std::string&> OnBeforeSavingProfile;
    static inline engine::Event<const std::string&> OnSavedProfile;

    // Profiles by name (the game keeps none).
    static ProfileMap& Profiles() {
        EnsureClassUsed();
        return s_profiles;
    }

    // ---- The loading sequence and the disc side ----

    static void LoadSaveFromFile() {
        OnBeforeLoadSave.Invoke();
        LoadSaveFromDisc();
        if (!s_save) {
            s_save = std::make_unique<TSave>();
            SaveToDisc();
        }
        OnLoadedSave.Invoke();
    }

    static void LoadSaveFromDisc() {
        const auto& settings = GetSettings();
        s_save.reset();
        bool fromOverride = false;
        if constexpr (IS_DEVELOPMENT_BUILD) {
            if (auto asset = settings.template GetSaveOverride<TSave>()) {
                if (const TSave* object = asset->SaveObject()) s_save = std::make_unique<TSave>(*object);
                fromOverride = true;
            }
        }
        if (!fromOverride) {
            JsonSaver::EncryptionKey = GetEncryptionKeyWithCurrentSettings();
            s_save = JsonSaver::LoadJson<TSave>(settings.SavesFullDirectory(), settings.SaveName());
        }
        if (!s_save) return;
        if constexpr (requires(TSave & s) { s.RepairAfterLoad(); }) s_save->RepairAfterLoad();
        if constexpr (std::is_base_of_v<ISaveLoadReciever, TSave>) s_save->OnAfterDeserialize();
    }

    static bool SaveToDisc() {
        if constexpr (std::is_base_of_v<ISaveLoadReciever, TSave>) {
            if (s_save) s_save->OnBeforeSerialize();
        }
        const auto& settings = GetSettings();
        if constexpr (IS_DEVELOPMENT_BUILD) {
            if (auto asset = settings.template GetSaveOverride<TSave>()) {
                asset->SetSaveObject(s_save.get());
                asset->SetDirty();
                return true;
            }
        }
        JsonSaver::EncryptionKey = GetEncryptionKeyWithCurrentSettings();
        bool saved = JsonSaver::SaveToJson(s_save.get(), settings.SavesFullDirectory(), settings.SaveName());
        if (saved && s_lastWriteFailed)
            engine::Log::Info("Save file written again: " + settings.SavePath().string());
        s_lastWriteFailed = !saved;
        return saved;
    }

    static bool SaveProfileToDisc(const std::string& name) {
        auto it = s_profiles.find(name);
        if (it == s_profiles.end()) {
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
        JsonSaver::EncryptionKey = GetEncryptionKeyWithCurrentSettings();
        return JsonSaver::SaveToJson(profile, settings.SavesFullDirectory(), GetProfileFileName(name));
    }

    // Reaction to OnSavesDeleted: forget the record, write every profile and the save as empty files.
    // The next access to Save() then creates and writes a fresh record.
    static void SavesDeleted() {
        s_save.reset();
        std::vector<std::string> names;
        for (const auto& entry : s_profiles) names.push_back(entry.first);
        for (const auto& name : names) {
            s_profiles[name].reset();
            SaveProfile(name);
        }
        SaveChanged();
    }

    static int GetEncryptionKeyWithCurrentSettings() {
        return GetSettings().SelectEncryptionKey(IS_DEVELOPMENT_BUILD);
    }

    // Forgets the record and the profiles (not the settings, not event subscribers): the next access
    // to Save() loads again. For tests and tools.
    static void ResetState() {
        s_save.reset();
        s_profiles.clear();
        s_lastWriteFailed = false;
    }

  private:
    static void EnsureClassUsed() {
        if (s_classUsed) return;
        s_classUsed = true;
        OnSavesDeleted += [] { SavesDeleted(); };
    }

    static inline std::unique_ptr<TSave> s_save;
    static inline ProfileMap s_profiles;
    static inline bool s_classUsed = false;
    static inline bool s_lastWriteFailed = false;
};

}  // namespace game
