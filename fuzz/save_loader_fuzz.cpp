// Fuzz target over the save as the game reads it at start-up: the input is the save file. A store reads
// it from a data folder, plain and with the shipped key (the plain input is also given enciphered, so
// the cipher path reaches the JSON reader too), and the store's promises are checked:
// - nothing crashes, and the record it hands out is in range (repaired where it was not);
// - the player's bytes are never destroyed: the save file still holds them, or a copy kept aside does,
//   and a file that was kept aside as damaged logged the error;
// - the next start reads what this one left, and the record written back reads the same.
// Runs under libFuzzer (fuzz/build.sh) and under the test build's driver (StandaloneFuzzMain.cpp).
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/Log.h"
#include "game/save/GameSaver.h"

namespace fs = std::filesystem;

namespace {

void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "save_loader_fuzz: check failed: %s\n", what);
    std::abort();
}

// A folder of its own, in memory when the machine has one (every load writes and flushes a file).
const fs::path& DataDir() {
    static const fs::path dir = [] {
        fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "hog-save-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return dir;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void CheckInRange(const game::SaveGame& save) {
    for (const auto& level : save.LevelData) {
        Check(level.LevelIndex >= 0 && level.LevelIndex <= game::LevelSaveData::MAX_LEVEL_INDEX,
              "LevelIndex");
        Check(level.LastStageCompleted >= 0 && level.LastStageCompleted <= game::LevelSaveData::MAX_STAGES,
              "LastStageCompleted");
    }
    std::unordered_set<std::string> ids(save.CollectableDatas.begin(), save.CollectableDatas.end());
    Check(ids.size() == save.CollectableDatas.size(), "CollectableDatas repeats");
    std::unordered_set<std::string> steps(save.TutorialData.Completed.begin(),
                                          save.TutorialData.Completed.end());
    Check(steps.size() == save.TutorialData.Completed.size(), "TutorialData.Completed repeats");
    Check(save.Settings.SoundVolume >= 0.0f && save.Settings.SoundVolume <= 1.0f, "SoundVolume");
    Check(save.Settings.MusicVolume >= 0.0f && save.Settings.MusicVolume <= 1.0f, "MusicVolume");
}

void LoadOne(const std::string& fileBytes, int key) {
    const fs::path folder = DataDir() / "Prog";
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    const fs::path file = folder / "SData.json";
    {
        std::ofstream out(file, std::ios::binary);
        out << fileBytes;
    }
    game::GameSaverSettings settings;
    settings._encryptInDevBuilds = settings._encryptInRelease = key != 0;
    settings._encryptionKey = key;

    engine::LogCapture log;
    std::string text;
    {
        game::GameSaver saver(DataDir(), settings, key);
        game::SaveGame& save = saver.Save();
        CheckInRange(save);
        text = game::save_json::ToText(save);
        for (char c : text) Check(static_cast<unsigned char>(c) < 0x80, "the written text is ASCII");

        // Never destroyed: the file still holds the bytes, or a damaged copy does (with the error).
        bool kept = ReadAll(file) == fileBytes;
        bool keptAside = false;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind("SData.json.damaged-", 0) == 0)
                keptAside = keptAside || ReadAll(entry.path()) == fileBytes;
        // Only a file that holds no text at all (empty, or a byte-order mark alone) makes way for a fresh
        // save.
        const bool noText = fileBytes.empty() || (key == 0 && fileBytes == "\xEF\xBB\xBF");
        Check(kept || keptAside || noText, "the save's bytes were lost");
        if (keptAside)
            Check(log.CountErrors("Decryption of json save failed") == 1, "a damaged save logs it");
    }
    {
        game::GameSaver again(DataDir(), settings, key);
        Check(game::save_json::ToText(again.Save()) == text, "the next start reads the same record");
        // Written back, the repaired record reads the same and needs no repair.
        Check(again.SaveChanged(), "the record is written");
    }
    log.Clear();
    game::GameSaver third(DataDir(), settings, key);
    Check(game::save_json::ToText(third.Save()) == text, "the record written back reads the same");
    Check(log.Errors().empty(), "a record the game wrote reads without errors");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    LoadOne(bytes, 0);
    LoadOne(bytes, -742);
    LoadOne(game::JsonSaver::EncodeText(bytes, -742), -742);
    return 0;
}
