#include "game/events/GameEvents.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {
namespace {
struct Stream {
    std::unique_ptr<std::ofstream> file;
    bool toStdout = false;
    int sink = 0;
    bool emitting = false;
};
Stream& TheStream() {
    static Stream s;
    return s;
}
}  // namespace

bool GameEvents::Open(const std::string& target) {
    Close();
    auto& s = TheStream();
    if (target == "-") {
        s.toStdout = true;
    } else {
        s.file = std::make_unique<std::ofstream>(target, std::ios::trunc);
        if (!*s.file) {
            s.file.reset();
            engine::Log::Error("Cannot open events file " + target);
            return false;
        }
    }
    s.sink = engine::Log::AddSink([](engine::LogLevel level, const std::string& message) {
        if (level == engine::LogLevel::Error) Emit("error", {{"message", message}});
    });
    return true;
}

void GameEvents::Close() {
    auto& s = TheStream();
    if (s.sink) engine::Log::RemoveSink(s.sink);
    s.sink = 0;
    s.file.reset();
    s.toStdout = false;
}

bool GameEvents::Enabled() {
    auto& s = TheStream();
    return s.toStdout || s.file;
}

void GameEvents::Emit(const std::string& event, const nlohmann::ordered_json& fields) {
    auto& s = TheStream();
    if (!(s.toStdout || s.file) || s.emitting) return;
    s.emitting = true;
    nlohmann::ordered_json line;
    line["frame"] = engine::Time::frameCount();
    line["event"] = event;
    for (auto& [key, value] : fields.items()) line[key] = value;
    // Replace invalid UTF-8 rather than throw: a log line may carry anything.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (s.toStdout) {
        std::cout << text << '\n';
        std::cout.flush();
    } else {
        *s.file << text << '\n';
        s.file->flush();
    }
    s.emitting = false;
}

}  // namespace game
