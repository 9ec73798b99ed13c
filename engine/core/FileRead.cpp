#include "engine/core/FileRead.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

FileReadResult Fail(FileReadResult::Status status, const std::filesystem::path& path, const std::string& why) {
    FileReadResult r;
    r.status = status;
    r.reason = why;
    r.error = path.string() + ": " + why;
    return r;
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

FileReadResult ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for ever before fstat can refuse it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        int error = errno;
        if (error == ENOENT || error == ENOTDIR) return Fail(FileReadResult::Status::Missing, path, "no such file");
        return Fail(FileReadResult::Status::Failed, path, std::strerror(error));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        int error = errno;
        ::close(fd);
        return Fail(FileReadResult::Status::Failed, path, std::strerror(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return Fail(FileReadResult::Status::NotRegular, path, std::string("is ") + KindOf(info.st_mode));
    }
    if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return Fail(FileReadResult::Status::TooLarge, path,
                    "is " + std::to_string(info.st_size) + " bytes, more than the limit of " +
                        std::to_string(maxBytes));
    }
    FileReadResult r;
    r.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            // A file that grows while it is read is held to the same limit.
            if (r.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
                ::close(fd);
                return Fail(FileReadResult::Status::TooLarge, path,
                            "grew past the limit of " + std::to_string(maxBytes) + " bytes while read");
            }
            r.bytes.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            int error = errno;
            ::close(fd);
            return Fail(FileReadResult::Status::Failed, path, std::strerror(error));
        }
    }
    ::close(fd);
    r.status = FileReadResult::Status::Read;
    return r;
}

}  // namespace engine
