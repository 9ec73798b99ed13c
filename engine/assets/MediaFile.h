#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Pictures larger than this on a side are refused: many phones cannot make a texture of them, and
// decoding one that claims a huge size would take gigabytes before anything could check it.
inline constexpr int MAX_PICTURE_SIDE = 4096;

// A picture file read whole (through ReadRegularFile), with the size its header gives.
struct PictureFile {
    enum class Format { Png, Jpeg };
    Format format = Format::Png;
    int width = 0, height = 0;
    std::string bytes;
    std::string error;  // why the file cannot be a picture ("" when it can); names no path
    bool ok() const { return error.empty(); }
};

// A sound file read whole. Sounds are WAV files.
struct SoundFile {
    std::string bytes;
    std::string error;  // as above
    bool ok() const { return error.empty(); }
};

// Reads a PNG or JPEG picture and checks its header: a regular file within the size limit, a known format,
// a size from 1 to MAX_PICTURE_SIDE on each side. The pixels are not decoded here (see IMediaDecoder).
PictureFile ReadPictureFile(const std::filesystem::path& path);
// The format and size a PNG or JPEG header gives; false for anything else or a header cut short.
bool ReadPictureHeader(std::string_view bytes, PictureFile::Format& format, int& width, int& height);

SoundFile ReadSoundFile(const std::filesystem::path& path);

}  // namespace engine
