#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

namespace engine {
namespace {
struct LogState {
    std::ofstream file;
    bool toStderr = true;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    const char* tag = level == LogLevel::Error ? "[error] " : "[info] ";
    if (s.toStderr) {
        std::cerr << tag << message << '\n';
    }
    if (s.file.is_open()) {
        s.file << tag << message << '\n';
        s.file.flush();
    }
    if (!s.sinks.empty()) {
        std::string text(message);
        // Copy so a sink may add or remove sinks while it runs.
        auto sinks = s.sinks;
        for (auto& [id, sink] : sinks) sink(level, text);
    }
}

void Log::SetFile(const std::filesystem::path& path) {
    auto& s = State();
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    s.file.open(path, std::ios::app);
    if (!s.file.is_open()) Error("Cannot open log file " + path.string());
}

void Log::SetStderr(bool enabled) {
    State().toStderr = enabled;
}
bool Log::StderrEnabled() {
    return State().toStderr;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    int id = s.nextSink++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}

LogCapture::LogCapture() {
    previousStderr_ = Log::StderrEnabled();
    Log::SetStderr(false);
    sink_ = Log::AddSink([this](LogLevel level, const std::string& message) {
        entries_.push_back({level, message});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sink_);
    Log::SetStderr(previousStderr_);
}

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> out;
    for (auto& e : entries_)
        if (e.level == LogLevel::Error) out.push_back(e.message);
    return out;
}

int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::CountErrors(std::string_view text) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.level == LogLevel::Error && e.message.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
