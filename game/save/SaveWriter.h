#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/save/JsonSaver.h"

namespace game {

// A write that has finished (or failed), as the store learns of it on the main thread.
struct SaveWriteDone {
    std::filesystem::path path;
    std::uint64_t sequence = 0;  // the number Write() returned
    JsonSaver::FileWriteResult result;
};

// How the store's files reach the disc. The store hands over each file whole, and collects the
// finished writes on its own (the main) thread; nothing else is shared. Every write is the crash-safe
// replace of JsonSaver::WriteFile.
class ISaveWriter {
  public:
    virtual ~ISaveWriter() = default;
    // Queues the whole new content of `path` and returns its sequence number. Writes of one path
    // finish in the order given; one that has not started yet is replaced by a newer one of the same
    // path (it never finishes on its own: the newer write carries its content).
    virtual std::uint64_t Write(const std::filesystem::path& path, std::string bytes) = 0;
    // The writes finished since the last call, in the order they finished.
    virtual std::vector<SaveWriteDone> TakeFinished() = 0;
    // Returns once every write handed over has finished.
    virtual void WaitUntilIdle() = 0;
};

// Writes inside Write(), on the caller's thread: for tests and tools, and for a platform without
// threads. `onWritten` (optional) hears of each finished write at once, e.g. to flush a browser's
// storage after the file has changed.
class ImmediateSaveWriter : public ISaveWriter {
  public:
    explicit ImmediateSaveWriter(std::function<void(const SaveWriteDone&)> onWritten = nullptr)
        : onWritten_(std::move(onWritten)) {}

    std::uint64_t Write(const std::filesystem::path& path, std::string bytes) override;
    std::vector<SaveWriteDone> TakeFinished() override;
    void WaitUntilIdle() override {}

  private:
    std::function<void(const SaveWriteDone&)> onWritten_;
    std::vector<SaveWriteDone> finished_;
    std::uint64_t nextSequence_ = 1;
};

// One background thread does the writing, so a save costs the main thread only handing its bytes
// over. The queue holds at most one write per path (the newest), so it never grows.
class BackgroundSaveWriter : public ISaveWriter {
  public:
    BackgroundSaveWriter();
    // Finishes every write handed over, then stops the thread.
    ~BackgroundSaveWriter() override;
    BackgroundSaveWriter(const BackgroundSaveWriter&) = delete;
    BackgroundSaveWriter& operator=(const BackgroundSaveWriter&) = delete;

    std::uint64_t Write(const std::filesystem::path& path, std::string bytes) override;
    std::vector<SaveWriteDone> TakeFinished() override;
    void WaitUntilIdle() override;

  private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
        std::uint64_t sequence = 0;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::vector<SaveWriteDone> finished_;
    std::uint64_t nextSequence_ = 1;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once everything above is ready
};

}  // namespace game
