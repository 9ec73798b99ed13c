// SaveChanged of a realistic record against a plain write-temp-and-rename of the same bytes, in the
// same run. Both sides make the write durable the same way (write the temporary file, fsync it,
// rename it over the file, fsync the directory), so the ratio is the cost of building the bytes
// (serializing, enciphering) on top of the write the store cannot avoid.
//
//   save_bench [--dir DIR] [--rounds N] [--ops N]
// Prints "RATIO save_changed <x>" (goal <= 1.5) and "FIGURE <name> <value> <unit>" lines.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/save/GameSaver.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

void FillRealisticRecord(game::SaveGame& save) {
    save.IsFirstLaunch = false;
    save.PlayerName = "Player";
    save.CurrencySave.CurrencyAmounts.Set("coins", 12840);
    save.DailyRewardData.FirstLaunchDate = "03/07/2024 18:05:09";
    save.DailyRewardData.NextRewardDate = "03/12/2024 09:41:27";
    save.DailyRewardData.ClaimedRewards = {0, 1, 2, 3, 4};
    save.ChestRewardData.ItemsCount = 37;
    save.TutorialData.ZoomIsCompleted = true;
    save.TutorialData.Completed = {"TapTutorial", "ZoomTutorial", "CompassTutorial", "DailyRewardTutorial"};
    save.LevelData.assign(10, game::LevelSaveData{});
    for (int theme = 0; theme < 10; ++theme) {
        auto& level = save.LevelData[theme];
        level.LevelIndex = 3 + theme * 2;
        level.IsLevelFirstLaunch = theme % 2 == 0;
        level.IsThemeFirstLaunch = false;
        level.LastStageCompleted = theme % 5;
    }
    save.CollectableDatas.clear();
    for (int i = 0; i < 120; ++i)
        save.CollectableDatas.push_back("theme3_level7_object_" + std::to_string(i));
    save.BoostersSave.BoosterCounts.Set("compass", 4);
    save.BoostersSave.BoosterCounts.Set("magnet", 2);
    save.BoostersSave.BoosterCounts.Set("magnifier", 7);
    save.BoostersSave.BoosterCounts.Set("hint", 1);
    save.BoostersSave.LastRvDate = "03/11/2024 20:15:00";
    save.Settings.SoundVolume = 1.0f;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The baseline: the same bytes, the same durable replace, nothing else.
bool PlainWriteTempAndRename(const fs::path& path, const fs::path& temp, const std::string& bytes) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    int dirFd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return ok;
}

template <class F>
double MicrosPerOp(int ops, F&& f) {
    auto start = Clock::now();
    for (int i = 0; i < ops; ++i) f();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / ops;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    fs::path dir = fs::temp_directory_path();
    int rounds = 11;
    int ops = 100;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--dir") dir = argv[i + 1];
        if (arg == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
        if (arg == "--ops") ops = std::max(1, std::atoi(argv[i + 1]));
    }
    fs::path root = dir / ("hog-save-bench-" + std::to_string(::getpid()));
    fs::create_directories(root);
    engine::Log::SetStderr(false);
    engine::Paths::SetDataDir(root);
    auto saver = game::GameSaver::ForThisBuild(root);

    auto& save = saver->Save();
    FillRealisticRecord(save);
    if (!saver->SaveChanged()) {
        std::fprintf(stderr, "cannot write the save file under %s\n", root.string().c_str());
        return 1;
    }
    const fs::path savePath = saver->SavePath();
    const std::string bytes = ReadAll(savePath);
    const fs::path baselinePath = savePath.parent_path() / "Baseline.json";
    const fs::path baselineTemp = savePath.parent_path() / "Baseline.json.tmp";

    // Rounds of alternating single operations, so both sides meet the same state of the disc.
    std::vector<double> saveChanged, baseline, textOnly;
    int failures = 0;
    for (int r = 0; r < rounds; ++r) {
        double saveTotal = 0, baseTotal = 0;
        for (int i = 0; i < ops; ++i) {
            saveTotal += MicrosPerOp(1, [&] { failures += saver->SaveChanged() ? 0 : 1; });
            baseTotal += MicrosPerOp(
                1, [&] { failures += PlainWriteTempAndRename(baselinePath, baselineTemp, bytes) ? 0 : 1; });
        }
        saveChanged.push_back(saveTotal / ops);
        baseline.push_back(baseTotal / ops);
        textOnly.push_back(MicrosPerOp(ops * 10, [&] {
            auto text = game::JsonSaver::EncodeText(game::save_json::ToText(save),
                                                    saver->GetEncryptionKeyWithCurrentSettings());
            if (text.size() != bytes.size()) ++failures;
        }));
    }
    const double saveUs = Median(saveChanged);
    const double baseUs = Median(baseline);
    const double textUs = Median(textOnly);

    std::printf("FIGURE save_file_size %zu bytes\n", bytes.size());
    std::printf("FIGURE cipher_key %d key\n", saver->GetEncryptionKeyWithCurrentSettings());
    std::printf("FIGURE save_changed %.2f us\n", saveUs);
    std::printf("FIGURE plain_write_temp_rename %.2f us\n", baseUs);
    std::printf("FIGURE build_bytes %.2f us\n", textUs);
    std::printf("FIGURE failed_writes %d writes\n", failures);
    std::printf("RATIO save_changed %.3f\n", saveUs / baseUs);

    saver.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
    return failures == 0 ? 0 : 1;
}
