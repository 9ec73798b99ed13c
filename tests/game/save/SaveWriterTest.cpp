// Saves written off the main thread: the background writer's order and reports, the store over it,
// flushing before a scene change, and a process killed while it writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/save/SaveFlusher.h"
#include "game/save/SaveWriter.h"
#include "tests/game/save/SaveTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace game::save_test {
namespace {

class SaveWriterTest : public SaveTest {};

TEST_F(SaveWriterTest, BackgroundWriterLeavesTheNewestAndReportsWritesInOrder) {
    BackgroundSaveWriter writer;
    const fs::path a = SaveDir() / "a.json", b = SaveDir() / "b.json";
    std::uint64_t lastA = 0;
    for (int i = 0; i < 120; ++i) {
        lastA = writer.Write(a, "a" + std::to_string(i));
        if (i % 10 == 0) writer.Write(b, "b" + std::to_string(i));
    }
    writer.WaitUntilIdle();
    EXPECT_EQ(ReadBytes(a), "a119");
    EXPECT_EQ(ReadBytes(b), "b110");
    std::map<fs::path, std::uint64_t> previous;
    std::vector<SaveWriteDone> finished = writer.TakeFinished();
    ASSERT_FALSE(finished.empty());
    for (const SaveWriteDone& done : finished) {
        EXPECT_TRUE(done.result.ok) << done.result.error;
        EXPECT_GT(done.sequence, previous[done.path]) << "writes of one path finish in order";
        previous[done.path] = done.sequence;
    }
    EXPECT_EQ(previous[a], lastA) << "the newest write is the last to finish";
    EXPECT_TRUE(writer.TakeFinished().empty());
    EXPECT_FALSE(fs::exists(SaveDir() / "a.json.tmp"));
}

// A failed write is reported with the path and the reason, and the store logs it; the next save
// writes the whole record again.
TEST_F(SaveWriterTest, StoreOverTheBackgroundWriterSavesAndReportsFailures) {
    UsePlain();
    saver_ = std::make_unique<GameSaver>(dataDir_, Saver().GetSettings(), 0,
                                         std::make_unique<BackgroundSaveWriter>());
    int saved = 0;
    auto sub = Saver().OnSavedSave.Subscribe([&] { ++saved; });
    for (const char* id : {"a", "b", "c"}) {
        Saver().Save().CollectableDatas.push_back(id);
        EXPECT_TRUE(Saver().SaveChanged());
    }
    Saver().Flush();
    EXPECT_GE(saved, 1);
    EXPECT_EQ(ReadBytes(SavePath()), save_json::ToText(Saver().Save()));

    fs::remove_all(SaveDir());
    WriteBytes(SaveDir(), "a file where the folder should be");
    Saver().Save().CollectableDatas.push_back("d");
    Saver().SaveChanged();
    Saver().Flush();
    EXPECT_EQ(log_.CountErrors("Cannot create save directory " + SaveDir().string()), 1);
    const int savedBefore = saved;

    fs::remove(SaveDir());
    Saver().Save().CollectableDatas.push_back("e");
    Saver().SaveChanged();
    Saver().Flush();
    EXPECT_EQ(saved, savedBefore + 1);
    EXPECT_EQ(log_.Count("Save file written again"), 1);
    EXPECT_EQ(Reopen().Save().CollectableDatas, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

// Holds every write until it is waited for, so a test sees exactly when that happens.
class HeldWriter : public ISaveWriter {
  public:
    std::uint64_t Write(const std::filesystem::path& path, std::string bytes) override {
        held.push_back({path, std::move(bytes), ++sequence});
        return sequence;
    }
    std::vector<SaveWriteDone> TakeFinished() override { return std::exchange(finished, {}); }
    void WaitUntilIdle() override {
        ++waits;
        for (auto& h : held) finished.push_back({h.path, h.sequence, JsonSaver::WriteFile(h.path, h.bytes)});
        held.clear();
    }

    struct Held {
        std::filesystem::path path;
        std::string bytes;
        std::uint64_t sequence;
    };
    std::vector<Held> held;
    std::vector<SaveWriteDone> finished;
    std::uint64_t sequence = 0;
    int waits = 0;
};

class SaveFlusherTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "hog-flusher-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        auto writer = std::make_unique<HeldWriter>();
        held = writer.get();
        GameSaverSettings plain;
        plain._encryptInDevBuilds = plain._encryptInRelease = false;
        saver = std::make_unique<GameSaver>(dir_, plain, 0, std::move(writer));
        flusher = std::make_unique<SaveFlusher>(*saver);
        engine->AddSystem(flusher.get());
        engine->RegisterScene("Next", [](engine::Scene&) {});
    }
    void TearDown() override {
        engine->RemoveSystem(flusher.get());
        saver.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
    HeldWriter* held = nullptr;
    std::unique_ptr<GameSaver> saver;
    std::unique_ptr<SaveFlusher> flusher;
};

TEST_F(SaveFlusherTest, PendingWritesReachTheDiscBeforeASceneChangeAndFinishedOnesAreTakenInEachFrame) {
    int saved = 0;
    auto sub = saver->OnSavedSave.Subscribe([&] { ++saved; });
    saver->Save().IsFirstLaunch = false;
    saver->SaveChanged();
    Step();
    EXPECT_EQ(held->waits, 0) << "a frame does not wait for the disc";
    EXPECT_EQ(held->held.size(), 2u);  // the fresh record written at load, then the change

    engine->LoadSceneNow("Next");
    EXPECT_EQ(held->waits, 1);
    EXPECT_TRUE(held->held.empty());
    EXPECT_NE(ReadBytes(saver->SavePath()).find("\"IsFirstLaunch\":false"), std::string::npos);
    EXPECT_EQ(saved, 1);

    // Finished meanwhile: the next frame takes it in.
    saver->SaveChanged();
    held->WaitUntilIdle();
    EXPECT_EQ(saved, 1);
    Step();
    EXPECT_EQ(saved, 2);
}

// ---- Killed while writing ----

// The child: saves a growing level count through the background writer as fast as it can and reports
// each count that has finished writing (4 bytes on `reportFd`), until it is killed.
[[noreturn]] void SaveUntilKilled(const fs::path& path, int reportFd) {
    ::alarm(30);  // never outlives a parent that failed to kill it
    BackgroundSaveWriter writer;
    SaveGame record;
    for (int i = 0; i < 400; ++i) record.CollectableDatas.push_back("object_" + std::to_string(i));
    std::map<std::uint64_t, std::int32_t> levelOf;
    for (std::int32_t level = 1;; ++level) {
        record.LevelData[0].LevelIndex = level % LevelSaveData::MAX_LEVEL_INDEX;
        levelOf[writer.Write(path, JsonSaver::EncodeText(save_json::ToText(record), -742))] = level;
        for (const SaveWriteDone& done : writer.TakeFinished()) {
            if (!done.result.ok) ::_exit(3);
            std::int32_t finished = levelOf[done.sequence];
            levelOf.erase(levelOf.begin(), levelOf.upper_bound(done.sequence));
            if (::write(reportFd, &finished, sizeof finished) != sizeof finished) ::_exit(4);
        }
    }
}

TEST_F(SaveWriterTest, KilledWhileWritingLeavesAReadableSaveNoOlderThanTheLastFinishedWrite) {
    std::mt19937 random(2024);
    int killedWithWritesPending = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveUntilKilled(SavePath(), fds[1]);
        }
        ::close(fds[1]);
        std::int32_t lastFinished = 0;
        auto readReport = [&] {
            std::int32_t value = 0;
            if (::read(fds[0], &value, sizeof value) != sizeof value) return false;
            lastFinished = std::max(lastFinished, value);
            return true;
        };
        ASSERT_TRUE(readReport()) << "the child wrote nothing";
        // Let it write for a while, then kill it wherever it is.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(500, 20000)(random)));
        ::kill(child, SIGKILL);
        while (readReport()) {
        }
        ::close(fds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended on its own: " << status;
        if (fs::exists(SaveDir() / "SData.json.tmp")) ++killedWithWritesPending;

        engine::LogCapture log;
        auto back = JsonSaver::LoadFile<SaveGame>(SavePath(), -742);
        ASSERT_EQ(back.status, JsonSaver::LoadStatus::Loaded) << back.error;
        EXPECT_GE(back.object->LevelData[0].LevelIndex, lastFinished);
        EXPECT_EQ(back.object->CollectableDatas.size(), 400u);
        EXPECT_TRUE(log.Errors().empty());
    }
    // Most kills land in the middle of a write (a temporary file left behind); the check above is only
    // worth something if some did.
    EXPECT_GT(killedWithWritesPending, 0);
}

}  // namespace
}  // namespace game::save_test
