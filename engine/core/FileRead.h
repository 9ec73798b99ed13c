#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// The one way the game reads a file it did not write this run (content, configs, saves, recordings).
// Only regular files are read: a FIFO, a device, a socket or a directory in a file's place is refused at
// once instead of blocking or running away, and so is a file larger than the caller's limit.
struct FileReadResult {
    enum class Status { Read, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Failed;
    std::string bytes;   // the whole file when status is Read
    std::string error;   // "<path>: <reason>" otherwise ("" when Read)
    std::string reason;  // the same without the path, for messages that name the file their own way

    bool ok() const { return status == Status::Read; }
};

// Reads the whole file at `path` if it is a regular file of at most `maxBytes` bytes. Symbolic links are
// followed (content folders may be assembled from links), but only to a regular file.
FileReadResult ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// Limits that fit the largest real file with room to spare.
inline constexpr std::size_t MAX_JSON_FILE_BYTES = 16u << 20;     // level files are ~120 KB
inline constexpr std::size_t MAX_PICTURE_FILE_BYTES = 64u << 20;  // atlases are ~4 MB
inline constexpr std::size_t MAX_SOUND_FILE_BYTES = 32u << 20;    // music tracks

}  // namespace engine
