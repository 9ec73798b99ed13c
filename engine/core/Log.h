#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

// The one log of the process: stderr, an optional file in the data directory, and sinks
// (tests capture lines through LogCapture; the events stream listens through a sink).
class Log {
  public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Opens (appends to) the log file; an empty path closes it.
    static void SetFile(const std::filesystem::path& path);
    static void SetStderr(bool enabled);
    static bool StderrEnabled();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Records every line logged while it lives, and keeps them off stderr.
class LogCapture {
  public:
    struct Entry {
        LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    std::vector<std::string> Errors() const;
    // Number of lines (of any level) that contain the text.
    int Count(std::string_view text) const;
    int CountErrors(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear() { entries_.clear(); }

  private:
    std::vector<Entry> entries_;
    int sink_ = 0;
    bool previousStderr_ = true;
};

}  // namespace engine
