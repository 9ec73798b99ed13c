#include "game/save/SaveWriter.h"

#include <utility>

namespace game {

std::uint64_t ImmediateSaveWriter::Write(const std::filesystem::path& path, std::string bytes) {
    SaveWriteDone done{path, nextSequence_++, JsonSaver::WriteFile(path, bytes)};
    if (onWritten_) onWritten_(done);
    finished_.push_back(std::move(done));
    return finished_.back().sequence;
}

std::vector<SaveWriteDone> ImmediateSaveWriter::TakeFinished() {
    return std::exchange(finished_, {});
}

BackgroundSaveWriter::BackgroundSaveWriter() : thread_([this] { Run(); }) {}

BackgroundSaveWriter::~BackgroundSaveWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::uint64_t BackgroundSaveWriter::Write(const std::filesystem::path& path, std::string bytes) {
    std::uint64_t sequence = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sequence = nextSequence_++;
        bool replaced = false;
        for (Job& job : queue_) {
            if (job.path != path) continue;
            // Not started yet: the newest record takes its place (and its turn).
            job.bytes = std::move(bytes);
            job.sequence = sequence;
            replaced = true;
            break;
        }
        if (!replaced) queue_.push_back({path, std::move(bytes), sequence});
    }
    wake_.notify_one();
    return sequence;
}

std::vector<SaveWriteDone> BackgroundSaveWriter::TakeFinished() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(finished_, {});
}

void BackgroundSaveWriter::WaitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void BackgroundSaveWriter::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and everything is written
            job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
        }
        JsonSaver::FileWriteResult result = JsonSaver::WriteFile(job.path, job.bytes);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            finished_.push_back({std::move(job.path), job.sequence, std::move(result)});
            busy_ = false;
        }
        idle_.notify_all();
    }
}

}  // namespace game
