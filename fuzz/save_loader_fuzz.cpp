// libFuzzer target over the save loader: the bytes of a save file, deciphered (plain and with the
// default key), parsed into a fresh record and repaired, as the store does at start-up. Then checks
// that the repaired record is in range and that writing it and reading it back is exact.
// Build and run: fuzz/build.sh (see docs/save.md).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/Log.h"
#include "game/save/GameSaver.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckInRange(const game::SaveGame& save) {
    for (const auto& level : save.LevelData) {
        Check(level.LevelIndex >= 0);
        Check(level.LastStageCompleted >= 0 && level.LastStageCompleted <= game::LevelSaveData::MAX_STAGES);
    }
    std::unordered_set<std::string> ids(save.CollectableDatas.begin(), save.CollectableDatas.end());
    Check(ids.size() == save.CollectableDatas.size());
    std::unordered_set<std::string> steps(save.TutorialData.Completed.begin(),
                                          save.TutorialData.Completed.end());
    Check(steps.size() == save.TutorialData.Completed.size());
    Check(save.Settings.SoundVolume >= 0.0f && save.Settings.SoundVolume <= 1.0f);
    Check(save.Settings.MusicVolume >= 0.0f && save.Settings.MusicVolume <= 1.0f);
}

void LoadOne(std::string_view bytes, int key) {
    auto save = game::JsonSaver::FromFileBytes<game::SaveGame>(bytes, key, "fuzz");
    if (!save) return;
    save->RepairAfterLoad();
    CheckInRange(*save);

    // What the store would write next reads back to the same text.
    const std::string text = game::save_json::ToText(*save);
    for (char c : text) Check(static_cast<unsigned char>(c) < 0x80);
    const std::string file = game::JsonSaver::EncodeText(text, key);
    auto again = game::JsonSaver::FromFileBytes<game::SaveGame>(file, key, "fuzz again");
    Check(again != nullptr);
    Check(again->RepairAfterLoad() == 0);
    Check(game::save_json::ToText(*again) == text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    LoadOne(bytes, 0);
    LoadOne(bytes, -742);
    // Plain input enciphered first, so the enciphered path also reaches the JSON reader.
    LoadOne(game::JsonSaver::EncodeText(bytes, -742), -742);
    return 0;
}
