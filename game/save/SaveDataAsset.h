#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/save/JsonForm.h"

namespace game {

// A configuration asset that stands in for a save file in development builds. Its file,
// content/config/<name>.json, holds the object as the member "_saveObject" in the save file's JSON
// form. SetDirty() marks the in-memory asset as changed; the asset file itself is never rewritten.
class SaveDataAssetBase {
  public:
    explicit SaveDataAssetBase(std::string name) : name_(std::move(name)) {}
    virtual ~SaveDataAssetBase() = default;

    const std::string& Name() const { return name_; }
    void SetDirty() { dirty_ = true; }
    bool IsDirty() const { return dirty_; }

  private:
    std::string name_;
    bool dirty_ = false;
};

template <save_json::Record T>
class SaveDataAsset : public SaveDataAssetBase {
  public:
    explicit SaveDataAsset(std::string name) : SaveDataAssetBase(std::move(name)) {}

    // The held object, or none after none was stored. Copies go in and out: the store owns its live record.
    const T* SaveObject() const { return _saveObject ? &*_saveObject : nullptr; }
    void SetSaveObject(const T* value) {
        if (value) {
            _saveObject = *value;
        } else {
            _saveObject.reset();
        }
    }

    // Loads the asset by name; none (after logging) when there is no such configuration asset.
    static std::shared_ptr<SaveDataAsset> Load(const std::string& name) {
        auto json = engine::Resources::LoadConfig(name);
        if (!json) {
            engine::Log::Error("Save override asset \"" + name + "\" not found at " +
                               engine::Resources::ConfigPath(name).string());
            return nullptr;
        }
        auto asset = std::make_shared<SaveDataAsset>(name);
        if (json->is_object()) {
            auto it = json->find("_saveObject");
            if (it != json->end()) {
                save_json::MemberPath root;
                save_json::Read(*it, *asset->_saveObject, root.Member("_saveObject"),
                                "a fresh object is used");
            }
        }
        return asset;
    }

  private:
    std::optional<T> _saveObject{std::in_place};
};

}  // namespace game
