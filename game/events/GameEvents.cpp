#include "game/events/GameEvents.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {
namespace {
struct Stream {
    int fd = -1;
    bool ownsFd = false;
    std::string target;
    std::string failure;
    int sink = 0;
    bool emitting = false;
};
Stream& TheStream() {
    static Stream s;
    return s;
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            return false;
        }
    }
    return true;
}
}  // namespace

bool GameEvents::Open(const std::string& target) {
    Close();
    auto& s = TheStream();
    s.target = target;
    s.failure.clear();
    if (target == "-") {
        s.fd = STDOUT_FILENO;
    } else {
        // Without a reader a FIFO would block the start for ever: opened without waiting, it refuses.
        int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
        if (fd < 0) {
            s.failure = target + ": " + (errno == ENXIO ? "a FIFO with no reader" : std::strerror(errno));
            return false;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        s.fd = fd;
        s.ownsFd = true;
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
    if (s.ownsFd && ::close(s.fd) != 0 && s.failure.empty())
        s.failure = s.target + ": " + std::strerror(errno);
    s.fd = -1;
    s.ownsFd = false;
}

bool GameEvents::Enabled() {
    return TheStream().fd >= 0;
}

const std::string& GameEvents::Failure() {
    return TheStream().failure;
}

void GameEvents::Emit(const std::string& event, const nlohmann::ordered_json& fields) {
    auto& s = TheStream();
    if (s.fd < 0 || s.emitting) return;
    s.emitting = true;
    nlohmann::ordered_json line;
    line["frame"] = engine::Time::frameCount();
    line["event"] = event;
    for (auto& [key, value] : fields.items()) line[key] = value;
    // Replace invalid UTF-8 rather than throw: a log line may carry anything.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (!WriteAll(s.fd, text)) {
        // A stream with holes would mislead whoever reads it: the run stops here and says why.
        s.failure = s.target + ": " + std::strerror(errno);
        Close();
        if (auto* engine = engine::Engine::CurrentOrNull()) engine->Quit(1);
    }
    s.emitting = false;
}

}  // namespace game
