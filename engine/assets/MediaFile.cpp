#include "engine/assets/MediaFile.h"

#include <cstdint>

#include "engine/core/FileRead.h"

namespace engine {
namespace {

std::uint32_t Big32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}
std::uint32_t Big16(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1]));
}
unsigned char At(std::string_view b, std::size_t at) {
    return static_cast<unsigned char>(b[at]);
}

// Picture sides are kept to what an int holds; anything past the limit is refused later anyway.
int Side(std::uint32_t v) {
    return v > 0x7fffffffu ? 0x7fffffff : static_cast<int>(v);
}

}  // namespace

bool ReadPictureHeader(std::string_view b, PictureFile::Format& format, int& width, int& height) {
    static constexpr std::string_view PNG = "\x89PNG\r\n\x1a\n";
    if (b.size() >= 24 && b.substr(0, 8) == PNG && b.substr(12, 4) == "IHDR") {
        format = PictureFile::Format::Png;
        width = Side(Big32(b, 16));
        height = Side(Big32(b, 20));
        return true;
    }
    if (b.size() < 4 || At(b, 0) != 0xFF || At(b, 1) != 0xD8) return false;
    // JPEG: walk the marker segments to the first frame header (SOFn), which holds the size.
    std::size_t i = 2;
    while (i + 1 < b.size()) {
        if (At(b, i) != 0xFF) return false;
        unsigned char marker = At(b, i + 1);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
            i += 2;
            continue;
        }
        if (marker == 0xD9 || i + 4 > b.size()) return false;  // the end before any frame
        std::size_t length = Big16(b, i + 2);
        if (length < 2) return false;
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (i + 9 > b.size() || length < 7) return false;
            format = PictureFile::Format::Jpeg;
            height = static_cast<int>(Big16(b, i + 5));
            width = static_cast<int>(Big16(b, i + 7));
            return true;
        }
        i += 2 + length;
    }
    return false;
}

PictureFile ReadPictureFile(const std::filesystem::path& path) {
    PictureFile p;
    auto read = ReadRegularFile(path, MAX_PICTURE_FILE_BYTES);
    if (!read.ok()) {
        p.error = read.reason;
        return p;
    }
    if (!ReadPictureHeader(read.bytes, p.format, p.width, p.height)) {
        p.error = "is not a PNG or JPEG picture";
        return p;
    }
    if (p.width < 1 || p.height < 1 || p.width > MAX_PICTURE_SIDE || p.height > MAX_PICTURE_SIDE) {
        p.error = "is " + std::to_string(p.width) + "x" + std::to_string(p.height) +
                  " pixels; a picture must be from 1 to " + std::to_string(MAX_PICTURE_SIDE) + " on each side";
        return p;
    }
    // A file cut short still decodes (the lost rows come out grey), so its end marker is looked for.
    std::string_view b = read.bytes;
    bool ends = p.format == PictureFile::Format::Png
                    ? b.size() >= 12 && b.substr(b.size() - 8, 4) == "IEND"
                    : b.rfind("\xFF\xD9") != std::string_view::npos && b.rfind("\xFF\xD9") + 32 >= b.size();
    if (!ends) {
        p.error = "is cut short (no end marker)";
        return p;
    }
    p.bytes = std::move(read.bytes);
    return p;
}

SoundFile ReadSoundFile(const std::filesystem::path& path) {
    SoundFile s;
    auto read = ReadRegularFile(path, MAX_SOUND_FILE_BYTES);
    if (!read.ok()) {
        s.error = read.reason;
        return s;
    }
    std::string_view b = read.bytes;
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        s.error = "is not a WAV sound";
        return s;
    }
    s.bytes = std::move(read.bytes);
    return s;
}

}  // namespace engine
