#pragma once
#include <functional>
#include <utility>

namespace game {

// Base of the sub-records that persist themselves: Save() calls the hook the saved game gave the
// record at construction (the store's SaveChanged). The hook is never written to the file.
class SaveableData {
  public:
    using SaveAction = std::function<void()>;

    virtual ~SaveableData() = default;

    // Invokes the save hook when one is set, else does nothing.
    void Save() const {
        if (_saveAction) _saveAction();
    }
    bool HasSaveAction() const { return static_cast<bool>(_saveAction); }

    // Records of this family have no stored fields of their own.
    template <class Self, class Visitor>
    static void Fields(Self&, Visitor&&) {}

  protected:
    SaveableData() = default;
    explicit SaveableData(SaveAction saveAction) : _saveAction(std::move(saveAction)) {}
    SaveableData(const SaveableData&) = default;
    SaveableData& operator=(const SaveableData&) = default;

    SaveAction _saveAction;
};

}  // namespace game
