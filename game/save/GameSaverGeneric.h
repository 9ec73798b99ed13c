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
#include "game/save/SaveWriter.h"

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

    // `writer` puts the files on the disc; without one they are written at once, inside SaveChanged().
    GameSaverGeneric(std::filesystem::path dataDir, GameSaverSettings settings, int encryptionKey,
                     std::unique_ptr<ISaveWriter> writer = nullptr)
        : GameSaverBase(std::move(dataDir), std::move(settings), encryptionKey),
          _writer(writer ? std::move(writer) : std::make_unique<ImmediateSaveWriter>()) {
        _savesDeleted = OnSavesDeleted.Subscribe([this] { SavesDeleted(); });
    }
    // Whatever was asked to be saved is on the disc before the store goes.
    ~GameSaverGeneric() override { Flush(); }

    // The current record, never missing. The first access loads it: OnBeforeLoadSave, read the file,
    // a fresh record written at once when nothing could be read, OnLoadedSave.
    TSave& Save() {
        if (!_save) LoadSaveFromFile();
        return *_save;
    }
    bool HasLoadedSave() const { return _save != nullptr; }

    // OnBeforeSavingSave, hand the whole record to the writer, and OnSavedSave once it is written:
    // at once with the immediate writer, at a later Poll(), Flush() or SaveChanged() with the
    // background one. False when the write is known to have failed (always known with the immediate
    // writer) or may not be made (a file that must be moved aside first could not be).
    bool SaveChanged() {
        OnBeforeSavingSave.Raise();
        return SaveToDisc(/*announce=*/true);
    }

    // Takes in the writes finished meanwhile: failures are logged, successes raise OnSavedSave.
    void Poll() { DeliverFinished(0); }
    // Waits until every write asked for is on the disc (or has failed), then takes them in.
    void Flush() {
        _writer->WaitUntilIdle();
        DeliverFinished(0);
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
            SaveToDisc(/*announce=*/false);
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

    // The record's bytes (an empty text for none) to the writer. `announce`: raise OnSavedSave when
    // written (the write that follows loading a fresh record does not).
    bool SaveToDisc(bool announce = false) {
        if constexpr (std::is_base_of_v<ISaveLoadReciever, TSave>) {
            if (_save) _save->OnBeforeSerialize();
        }
        const auto& settings = GetSettings();
        if constexpr (IS_DEVELOPMENT_BUILD) {
            if (auto asset = settings.template GetSaveOverride<TSave>()) {
                asset->SetSaveObject(_save.get());
                asset->SetDirty();
                if (announce) OnSavedSave.Raise();
                return true;
            }
        }
        if (!MoveAsideIfDue(MAX_DAMAGED_COPIES)) {
            _lastWriteFailed = true;
            return false;
        }
        std::string text = _save ? save_json::ToText(*_save) : std::string();
        const std::uint64_t sequence =
            _writer->Write(SavePath(), JsonSaver::EncodeText(text, GetEncryptionKeyWithCurrentSettings()));
        if (!announce) _silentWrite = sequence;
        return DeliverFinished(sequence);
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
    // Logs the failures among the finished writes and raises OnSavedSave for the successes. False when
    // the write numbered `sequence` is among them and failed.
    bool DeliverFinished(std::uint64_t sequence) {
        bool ok = true;
        const std::filesystem::path savePath = SavePath();
        for (SaveWriteDone& done : _writer->TakeFinished()) {
            JsonSaver::LogWriteResult(done.result);
            if (done.sequence == sequence && !done.result.ok) ok = false;
            if (done.path != savePath) continue;
            if (!done.result.ok) {
                _lastWriteFailed = true;
                continue;
            }
            if (_lastWriteFailed) engine::Log::Info("Save file written again: " + savePath.string());
            _lastWriteFailed = false;
            if (done.sequence != _silentWrite) OnSavedSave.Raise();
        }
        return ok;
    }

    // Sub-records that save themselves write the whole record through this store.
    void AttachHook() {
        if constexpr (requires(TSave & s) { s.SetSaveHook([] {}); })
            _save->SetSaveHook([this] { SaveChanged(); });
    }

    std::unique_ptr<ISaveWriter> _writer;
    std::unique_ptr<TSave> _save;
    ProfileMap _profiles;
    bool _lastWriteFailed = false;
    std::uint64_t _silentWrite = 0;
    engine::Subscription _savesDeleted;
};

}  // namespace game
