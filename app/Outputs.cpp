#include "app/Outputs.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace app {
namespace fs = std::filesystem;
namespace {

// Writes and removes a small file in `dir`, flushed to the disk, so a full or read-only disk shows now.
std::string ProbeWrite(const fs::path& dir) {
    fs::path probe = dir / (".hog-write-probe-" + std::to_string(::getpid()));
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return std::string("cannot create a file there: ") + std::strerror(errno);
    const char bytes[512] = {};
    std::string why;
    if (::write(fd, bytes, sizeof bytes) != static_cast<ssize_t>(sizeof bytes) || ::fsync(fd) != 0)
        why = std::string("cannot write there: ") + std::strerror(errno);
    if (::close(fd) != 0 && why.empty()) why = std::string("cannot write there: ") + std::strerror(errno);
    ::unlink(probe.c_str());
    return why;
}

const char* KindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory: return "a directory";
        case fs::file_type::fifo: return "a FIFO";
        case fs::file_type::character: return "a character device";
        case fs::file_type::block: return "a block device";
        case fs::file_type::socket: return "a socket";
        default: return "not a regular file";
    }
}

std::string FileProblem(const fs::path& file, bool streamsAllowed) {
    std::error_code ec;
    auto type = fs::status(file, ec).type();
    bool special = type != fs::file_type::not_found && type != fs::file_type::regular && type != fs::file_type::none;
    if (special) {
        bool stream = type == fs::file_type::fifo || type == fs::file_type::character;
        if (streamsAllowed && stream) return "";
        return std::string("is ") + KindOf(type) + ", not a file it can write";
    }
    fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    auto dirType = fs::status(dir, ec).type();
    if (dirType == fs::file_type::not_found) return "its folder " + dir.string() + " does not exist";
    if (dirType != fs::file_type::directory) return dir.string() + " is not a folder";
    return ProbeWrite(dir);
}

}  // namespace

std::string OutputFileProblem(const fs::path& file) {
    return FileProblem(file, false);
}

std::string OutputStreamProblem(const fs::path& file) {
    return FileProblem(file, true);
}

std::string DataDirProblem(const fs::path& dir) {
    std::error_code ec;
    auto type = fs::status(dir, ec).type();
    if (type != fs::file_type::not_found && type != fs::file_type::directory)
        return std::string("is ") + KindOf(type) + ", not a folder";
    if (type == fs::file_type::not_found && !fs::create_directories(dir, ec) && ec)
        return "cannot be made: " + ec.message();
    return ProbeWrite(dir);
}

}  // namespace app
