#pragma once
#include <functional>
#include <utility>

namespace game {

// The save hook of a sub-record: the store that holds the record sets it, and Save() on the sub-record
// calls it (the store's SaveChanged). It belongs to the place the record lives in, not to its values:
// a copy starts without a hook, and assigning values into a record keeps that record's own hook, so
// `save.BoostersSave = BoosterSaveData()` still saves through the store.
class SaveHook {
  public:
    using Action = std::function<void()>;

    SaveHook() = default;
    explicit SaveHook(Action action) : action_(std::move(action)) {}
    SaveHook(const SaveHook&) {}
    SaveHook(SaveHook&&) noexcept {}
    SaveHook& operator=(const SaveHook&) { return *this; }
    SaveHook& operator=(SaveHook&&) noexcept { return *this; }

    void Set(Action action) { action_ = std::move(action); }
    void operator()() const {
        if (action_) action_();
    }
    explicit operator bool() const { return static_cast<bool>(action_); }

  private:
    Action action_;
};

// Base of the sub-records that persist themselves: Save() calls the hook the store gave the record.
// The hook is never written to the file.
class SaveableData {
  public:
    using SaveAction = SaveHook::Action;

    virtual ~SaveableData() = default;

    // Invokes the save hook when one is set, else does nothing.
    void Save() const { _saveAction(); }
    bool HasSaveAction() const { return static_cast<bool>(_saveAction); }
    void SetSaveAction(SaveAction saveAction) { _saveAction.Set(std::move(saveAction)); }

    // Records of this family have no stored fields of their own.
    template <class Self, class Visitor>
    static void Fields(Self&, Visitor&&) {}

  protected:
    SaveableData() = default;
    explicit SaveableData(SaveAction saveAction) : _saveAction(std::move(saveAction)) {}
    SaveableData(const SaveableData&) = default;
    SaveableData& operator=(const SaveableData&) = default;

    SaveHook _saveAction;
};

}  // namespace game
